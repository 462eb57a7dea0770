/*
 * Shows a line of text and a bar of LEDs, both deaf to the mouse. A change marks the control
 * dirty; on its next idle the frame calls prepareDraw once and then draw for each stale area that
 * overlaps it. So draw must only read state, and the meter moves its fall along in prepareDraw.
 */
#include "platform/toolkit/displays.h"

namespace VSTGUI {

CTextEdit::CTextEdit(const CRect& size, int controlTag, const Look& textLook)
    : CControl(size, nullptr, controlTag, nullptr), look(textLook) {
    setMouseEnabled(false);
}

void CTextEdit::setText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    setDirty();
}

void CTextEdit::draw(CDrawContext& context) const {
    context.fillRect(rect, look.backColor);
    if (look.style & k3DIn) {
        context.fillRect(CRect::at(rect.topLeft(), rect.width(), 1), look.frameColor);
        context.fillRect(CRect::at(rect.topLeft(), 1, rect.height()), look.frameColor);
    }
    const CRect line = {rect.left + 2, rect.top + 1, rect.right - 1, rect.bottom};
    if (look.style & kShadowText) {
        context.drawString(text, line.movedBy({1, 1}), look.font, look.shadowColor, look.align);
    }
    context.drawString(text, line, look.font, look.fontColor, look.align);
}

CMeter::CMeter(const CRect& size, SharedBitmap on, SharedBitmap off, int leds, CStyle barStyle)
    : CControl(size, nullptr, 0, std::move(off)), onBitmap(std::move(on)), style(barStyle), ledCount(leds) {
    setMouseEnabled(false);
}

void CMeter::prepareDraw() {
    // With value 0.2, shown 0.5 and a step of 0.1, successive redraws show about 0.4, 0.3 and 0.2.
    // The dirty mark requests the next of them.
    shown = std::max(value, shown - decreaseStep);
    if (shown != value) setDirty();
}

void CVuMeter::draw(CDrawContext& context) const {
    CRect lit = rect, unlit = rect;
    if (style == kVertical) {
        lit.top = unlit.bottom = rect.bottom - litLength(rect.height());
    } else {
        lit.right = unlit.left = rect.left + litLength(rect.width());
    }
    // The offset keeps each picture anchored to the whole bar, so the edge moves but the LEDs do
    // not.
    if (background) context.drawBitmap(*background, unlit, unlit.topLeft() - rect.topLeft());
    context.drawBitmap(*onBitmap, lit, lit.topLeft() - rect.topLeft());
}

}  // namespace VSTGUI
