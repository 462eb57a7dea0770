/*
 * Turns mouse movements into values for knobs and sliders, and draws both. The shared drag code
 * keeps a travel on which 0 to 1 is the full range; a control's grab may name a place to start
 * from, and its distance says what each movement adds. The sum goes to edit after every step that
 * is not zero.
 */
#include "platform/toolkit/knobs.h"

#include <cmath>

#include "platform/toolkit/draw_context.h"

namespace VSTGUI {
namespace {
constexpr double kZoomFactor = 0.1;
constexpr double kKnobRangePixels = 200;
}  // namespace

CMouseEventResult CDraggedControl::onMouseDown(CPoint where, int buttons) {
    // The reset is complete within the click, so the frame is told not to capture the mouse for
    // it.
    if (checkDefaultValue(buttons)) return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    return CPressedControl::onMouseDown(where, buttons);
}

bool CDraggedControl::checkDefaultValue(int buttons) {
    if (!isResetClick(buttons)) return false;
    beginEdit();
    if (value != defaultValue) {
        setValue(travelOf(defaultValue));
        notifyListener(*this);
    }
    endEdit();
    return true;
}

void CDraggedControl::onPress(CPoint where, int buttons) {
    lastPoint = where;
    const std::optional<double> jump = grab(where, buttons);
    const bool jumps = jump && !(buttons & fineModifier());
    // Without a place to jump to, or with the fine modifier held, the drag starts from the present
    // value and the press alone changes nothing.
    travel = jumps ? *jump : travelOf(value);
    if (jumps) edit(travel);
}

void CDraggedControl::onMouseMoved(CPoint where, int buttons) {
    // The factor applies to each step, so the modifier can change in mid-drag without a jump. On a
    // linear knob 20 pixels are worth 0.1, or 0.01 when fine.
    const double step = distance(lastPoint, where) * (buttons & fineModifier() ? kZoomFactor : 1);
    lastPoint = where;
    travel += step;
    if (step != 0) edit(travel);
}

std::optional<double> CAnimKnob::grab(CPoint where, int buttons) {
    const CKnobMode mode = PluginGUIEditor::knobMode;
    // The inequality works as an exclusive or: Alt swaps linear for circular and back. The choice
    // made here holds for the whole drag.
    linear = (mode == kLinearMode) != static_cast<bool>(buttons & kAlt);
    if (linear || mode == kRelativeCircularMode) return std::nullopt;
    // Straight up is 0.5. A quarter turn to the right adds 90 / 270 and gives about 0.83.
    return angleOf(where) / kSweep + 0.5;
}

double CAnimKnob::distance(CPoint from, CPoint to) const {
    const CPoint moved = to - from;
    if (linear) return (moved.x - moved.y) / kKnobRangePixels;
    // The remainder takes the short way round: from 170 to -170 degrees counts as +20, not -340.
    return std::remainder(angleOf(to) - angleOf(from), 2 * std::numbers::pi) / kSweep;
}

double CAnimKnob::angleOf(CPoint where) const {
    const CPoint offset = where - rect.centre();
    return std::atan2(offset.x, -offset.y);
}

CKnob::CKnob(const CRect& size, CControlListener* controlListener, int controlTag, SharedBitmap body,
             SharedBitmap handlePicture, double handleRadius)
    : CAnimKnob(size, controlListener, controlTag, std::move(body)),
      handle(std::move(handlePicture)),
      radius(handleRadius) {}

void CKnob::draw(CDrawContext& context) const {
    CView::draw(context);
    const double angle = (value - 0.5) * kSweep;
    const double left = rect.left + (rect.width() - handle->getWidth()) / 2.0 + radius * std::sin(angle);
    const double top = rect.top + (rect.height() - handle->getHeight()) / 2.0 - radius * std::cos(angle);
    // On whole pixels, a handle on so small a circle would wobble.
    const CPoint corner = {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))};
    // The corner takes the whole pixels and the bitmap the fraction: 12.3 is drawn at 12 with a
    // shift of 0.3.
    const CBitmap placed = handle->shifted(left - corner.x, top - corner.y);
    context.drawBitmap(placed, placed.bounds().movedBy(corner));
}

CSlider::CSlider(const CRect& size, CControlListener* controlListener, int controlTag, SharedBitmap body,
                 SharedBitmap handlePicture, CPoint rising)
    : CDraggedControl(size, controlListener, controlTag, std::move(body)),
      handle(std::move(handlePicture)),
      direction(rising) {}

CRect CSlider::handleRect() const {
    const auto offset = [&](int room, int sense) {
        // With a room of 100 and a value of 0.25, a sense of 1 gives 25 and -1 gives 75. A sense
        // of 0 gives 50, which centres the handle across the slider.
        return static_cast<int>(room * (0.5 + sense * (value - 0.5)) + 0.5);
    };
    return handle->bounds().movedBy(rect.topLeft() +
                                    CPoint{offset(slack().x, direction.x), offset(slack().y, direction.y)});
}

void CSlider::draw(CDrawContext& context) const {
    CView::draw(context);
    context.drawBitmap(*handle, handleRect());
}

std::optional<double> CSlider::grab(CPoint where, int) {
    if (handleRect().contains(where)) return std::nullopt;
    return value + distance(handleRect().centre(), where);
}

double CSlider::distance(CPoint from, CPoint to) const {
    const CPoint moved = to - from;
    // At least 1, so a handle as long as its body does not cause a division by zero.
    const double range = std::max(1, direction.x ? slack().x : slack().y);
    return (moved.x * direction.x + moved.y * direction.y) / range;
}

}  // namespace VSTGUI
