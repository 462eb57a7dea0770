#pragma once

#include "platform/toolkit/geometry.h"

inline constexpr VSTGUI::CRect kFaceRect = {0, 0, 185, 320};

/// How far from the centre of a knob's body the centre of its handle circles.
inline constexpr double kSmallKnobRadius = 10, kBigKnobRadius = 17;

/// The places of all controls on all faces.
enum LayoutElement {
    kAtFootswitch,
    kAtKnob1,
    kAtKnob2,
    kAtKnob3,
    kAtKnob4,
    kAtUpperKnobLeft,
    kAtUpperKnobRight,
    kAtBigKnobLeft,
    kAtBigKnobMiddle,
    kAtBigKnobRight,
    kAtCentreKnob,
    kAtDisplay,
    kAtDisplay2,
    kAtStatusLamp = 14,
    kAtSyncMenu,
    kAtPresetMenu = 17,
    kAtPresetFileMenu,
    kAtOptionsMenu,
    kAtTapButton,
    kAtPresetModified,
    kAtTwoWaySwitch,
    kAtSliderBank,
    kSliderSpacing,  ///< Not a place: its left is the step from one slider of a bank to the next.
    kAtUltraLowSwitch,
    kAtUltraHighSwitch,
    kAtThreeWaySwitch,
    kAtFourWaySwitch,
    kAtSpeakerVolume,
    kAtToneTypeSwitch,
    kAtAmpTypeSwitch,
    kAtAmpLamp,
    kAtInputMeterLeft,
    kAtInputMeterRight,
    kAtOutputMeterLeft,
    kAtOutputMeterRight,
    kAtLearnButton,
    kAtActivityLamp,
    kAtRaiseButton,
    kAtLowerButton,
    kAtHarmonicSliders,
    kAtFrequencySlider,
    kAtOversamplingButton,
    kAtNoteText,
    kAtInTuneLamp,
    kAtSharpLamp,
    kAtFlatLamp,
    kAtFrequencyText,
    kAtFlatLabel,
    kAtSharpLabel,
    kAtDeviationRow,
    kAtHiddenButton1,
    kAtHiddenButton2,
    kAtSpeakerMenu,
};

struct CStompBoxLayout {
    /// A text has a whole rectangle. Anything else has only its left and top, and the size of its picture.
    static VSTGUI::CRect getEntry(LayoutElement element);
};
