/*
 * Turns mouse presses into control values. A press opens an edit, lets the derived class choose
 * the value and leaves the edit open until release. The splash screen instead listens to the view
 * it shows, whose report sets its value back to 0.
 */
#include "platform/toolkit/buttons.h"

#include "platform/toolkit/frame.h"

namespace VSTGUI {

CMovieBitmap::CMovieBitmap(const CRect& size, int controlTag, SharedBitmap pictures)
    : CControl(size, nullptr, controlTag, std::move(pictures)) {
    setMouseEnabled(false);
}

CMouseEventResult CPressedControl::onMouseDown(CPoint where, int buttons) {
    if (!(buttons & kLButton)) return kMouseEventNotHandled;
    beginEdit();
    // beginEdit comes first so that the value set by `onPress` belongs to the gesture. A control
    // no longer attached after it is left alone.
    if (isAttached()) onPress(where, buttons);
    return kMouseEventHandled;
}

void CKickButton::onMouseUp() {
    // Set before endEdit, so that the return to 0 is still part of the gesture.
    edit(0);
    endEdit();
}

void CSwitch::onMouseMoved(CPoint where, int) {
    const int last = pictureCount() - 1;
    // With three pictures, 0.5 along gives position 1 and the value 0.5. The clamp holds the end
    // positions when the mouse is dragged outside.
    const int position = std::clamp(static_cast<int>(along(where) * pictureCount()), 0, last);
    // A single picture leaves nothing to choose, and `last` would be a zero divisor.
    if (last > 0) edit(static_cast<float>(position) / last);
}

CSplashScreen::CSplashScreen(const CRect& size, CControlListener* controlListener, int controlTag,
                             std::shared_ptr<CControl> shownView)
    : CControl(size, controlListener, controlTag, nullptr), view(std::move(shownView)) {
    view->setListener(this);
    setMouseEnabled(false);
}

void CSplashScreen::splash() {
    setValue(1);
    frame->setModalView(view);
}

}  // namespace VSTGUI
