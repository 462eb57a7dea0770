#pragma once

#include "platform/toolkit/knobs.h"

// The controls of the Pro Tools plug-in, which follow that host's use of the modifier keys.

namespace VSTGUI {

/// Resets with an Alt-click, with or without Ctrl.
template <class Control, CButton kFineModifier>
class CControlEX final : public Control {
public:
    using Control::Control;

private:
    bool isResetClick(int buttons) const override { return (buttons & ~kControl) == (kAlt | kLButton); }
    CButton fineModifier() const override { return kFineModifier; }
};

using CKnobEX = CControlEX<CKnob, kControl>;
using CAnimKnobEX = CControlEX<CAnimKnob, kShift>;
using CHorizontalSliderEX = CControlEX<CHorizontalSlider, kControl>;
using CVerticalSliderEX = CControlEX<CVerticalSlider, kControl>;

// Buttons take no modifier in either host.
using CKickButtonEX = CKickButton;
using COnOffButtonEX = COnOffButton;
using CMovieButtonEX = CMovieButton;

}  // namespace VSTGUI
