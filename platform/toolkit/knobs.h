#pragma once

#include <functional>
#include <numbers>
#include <optional>

#include "platform/toolkit/buttons.h"
#include "platform/toolkit/editor.h"

namespace VSTGUI {

/// A control that is dragged through its range: finely with Shift, and back to its default with a Ctrl-click.
class CDraggedControl : public CPressedControl {
public:
    using CPressedControl::CPressedControl;

    CMouseEventResult onMouseDown(CPoint where, int buttons) override;
    void onMouseMoved(CPoint where, int buttons) override;

    /// Where on the travel a value lies, for a control whose listener turns the travel into other values.
    std::function<float(float value)> travelOf = std::identity();

protected:
    virtual bool isResetClick(int buttons) const { return buttons == (kControl | kLButton); }
    virtual CButton fineModifier() const { return kShift; }

    /// Starts a drag, and returns the place on the travel that it jumps to, if any.
    virtual std::optional<double> grab(CPoint where, int buttons) = 0;
    /// The share of the travel that a movement of the mouse is worth.
    virtual double distance(CPoint from, CPoint to) const = 0;

private:
    /// Resets the control if that is what the click asks for.
    bool checkDefaultValue(int buttons);
    void onPress(CPoint where, int buttons) override;

    double travel = 0;  ///< Runs on beyond 0..1, so that the control stays where the mouse left it on the way back.
    CPoint lastPoint;
};

/// A knob shown by a strip of pictures. It turns through 270 degrees, linearly or circularly as the knob mode says;
/// Alt chooses the other way.
class CAnimKnob : public CDraggedControl {
public:
    using CDraggedControl::CDraggedControl;

protected:
    static constexpr double kSweep = 1.5 * std::numbers::pi;

private:
    std::optional<double> grab(CPoint where, int buttons) override;
    double distance(CPoint from, CPoint to) const override;
    /// Clockwise from 12 o'clock.
    double angleOf(CPoint where) const;

    bool linear = true;
};

/// A knob shown by a body that stands still and a handle that circles its centre.
class CKnob : public CAnimKnob {
public:
    CKnob(const CRect& size, CControlListener* controlListener, int controlTag, SharedBitmap body,
          SharedBitmap handlePicture, double handleRadius);

    void draw(CDrawContext& context) const override;

private:
    const SharedBitmap handle;
    const double radius;
};

/// A handle that slides from one end of its body to the other. A press beside the handle fetches it.
class CSlider : public CDraggedControl {
public:
    void draw(CDrawContext& context) const override;

protected:
    /// `rising` is one pixel in the direction of higher values.
    CSlider(const CRect& size, CControlListener* controlListener, int controlTag, SharedBitmap body,
            SharedBitmap handlePicture, CPoint rising);

private:
    std::optional<double> grab(CPoint where, int buttons) override;
    double distance(CPoint from, CPoint to) const override;
    CRect handleRect() const;
    /// How much larger the body is than the handle.
    CPoint slack() const { return {rect.width() - handle->getWidth(), rect.height() - handle->getHeight()}; }

    const SharedBitmap handle;
    const CPoint direction;
};

/// 0 is at the left.
class CHorizontalSlider : public CSlider {
public:
    CHorizontalSlider(const CRect& size, CControlListener* controlListener, int controlTag, SharedBitmap body,
                      SharedBitmap handlePicture)
        : CSlider(size, controlListener, controlTag, std::move(body), std::move(handlePicture), {1, 0}) {}
};

/// 0 is at the bottom.
class CVerticalSlider : public CSlider {
public:
    CVerticalSlider(const CRect& size, CControlListener* controlListener, int controlTag, SharedBitmap body,
                    SharedBitmap handlePicture)
        : CSlider(size, controlListener, controlTag, std::move(body), std::move(handlePicture), {0, -1}) {}
};

}  // namespace VSTGUI
