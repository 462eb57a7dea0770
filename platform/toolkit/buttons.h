#pragma once

#include "platform/toolkit/view.h"

namespace VSTGUI {

/// Only shows the picture that its value chooses.
class CMovieBitmap : public CControl {
public:
    CMovieBitmap(const CRect& size, int controlTag, SharedBitmap pictures);
};

/// A control that is worked by holding the left button down on it. The gesture lasts from the press to the release.
class CPressedControl : public CControl {
public:
    using CControl::CControl;

    CMouseEventResult onMouseDown(CPoint where, int buttons) override;
    void onMouseUp() override { endEdit(); }

protected:
    virtual void onPress(CPoint where, int buttons) = 0;
};

/// 1 while it is held down, and 0 again when it is let go.
class CKickButton : public CPressedControl {
public:
    using CPressedControl::CPressedControl;

    void onMouseUp() override;

private:
    void onPress(CPoint, int) override { edit(1); }
};

/// Each press switches it over.
class COnOffButton : public CPressedControl {
public:
    using CPressedControl::CPressedControl;

private:
    void onPress(CPoint, int) override { edit(value < 0.5f ? 1 : 0); }
};

class CMovieButton : public COnOffButton {
public:
    using COnOffButton::COnOffButton;
};

/// Has one position for each of its pictures, and takes the one under the mouse.
class CSwitch : public CPressedControl {
public:
    using CPressedControl::CPressedControl;

    void onMouseMoved(CPoint where, int buttons) override;

private:
    void onPress(CPoint where, int buttons) override { onMouseMoved(where, buttons); }
    /// How far along the switch a point lies, from 0 to 1.
    virtual double along(CPoint where) const = 0;
};

/// Position 0 is at the left.
class CHorizontalSwitch final : public CSwitch {
public:
    using CSwitch::CSwitch;

private:
    double along(CPoint where) const override { return (where.x + 0.5 - rect.left) / rect.width(); }
};

/// Position 0 is at the top.
class CVerticalSwitch final : public CSwitch {
public:
    using CSwitch::CSwitch;

private:
    double along(CPoint where) const override { return (where.y + 0.5 - rect.top) / rect.height(); }
};

/// Shows a view over everything else, with the value 1, until that view reports a click.
class CSplashScreen final : public CControl, private CControlListener {
public:
    CSplashScreen(const CRect& size, CControlListener* controlListener, int controlTag,
                  std::shared_ptr<CControl> shownView);

    /// Only once the splash screen is in a frame.
    void splash();

private:
    void valueChanged(CControl&) override { edit(0); }

    const std::shared_ptr<CControl> view;
};

}  // namespace VSTGUI
