/*
 * Draws a view from its picture and keeps a control's value, which selects the stacked picture
 * used for both drawing and hit testing. User changes go through edit, which tells the listener; a
 * plain setValue only marks the view dirty. A gesture remembers the editor that was told of its
 * start, so endEdit reaches that same editor without needing the frame.
 */
#include "platform/toolkit/view.h"

#include <cmath>
#include <utility>

#include "platform/toolkit/frame.h"

namespace VSTGUI {

void CView::draw(CDrawContext& context) const {
    if (background) context.drawBitmap(*background, rect, pictureOffset());
}

bool CView::covers(CPoint where) const {
    constexpr int kSolidAlpha = 224;
    return background && background->pixel(where - rect.topLeft() + pictureOffset()).alpha >= kSolidAlpha;
}

void CControl::setValue(float newValue) {
    // NaN fails the comparison and becomes 0.
    const float limited = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    if (std::exchange(value, limited) != limited) setDirty();
}

int CControl::pictureCount() const {
    return background && !rect.isEmpty() ? std::max(1, background->getHeight() / rect.height()) : 1;
}

CPoint CControl::pictureOffset() const {
    // A bitmap 300 high in a view 100 high holds three pictures; value 0.5 gives lround(0.5 * 2) =
    // 1, so an offset of 100.
    return {0, static_cast<int>(std::lround(value * (pictureCount() - 1))) * rect.height()};
}

void CControl::beginEdit() {
    if (!frame || gestureEditor) return;
    gestureEditor = &frame->getEditor();
    gestureEditor->beginEdit(tag);
}

void CControl::endEdit() {
    if (PluginGUIEditor* editor = std::exchange(gestureEditor, nullptr)) editor->endEdit(tag);
}

void CControl::edit(float newValue) {
    const float before = value;
    setValue(newValue);
    if (value != before) notifyListener(*this);
}

void CControl::notifyListener(CControl& changed) {
    if (frame && listener) listener->valueChanged(changed);
}

}  // namespace VSTGUI
