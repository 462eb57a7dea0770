/*
 * Lays out the faces of the equalisers, tone controls, exciter and reverb, and converts the
 * positions of their stepped knobs. The constructors place controls under the tags of the
 * parameters they belong to. Where a face has a filmstrip knob, normalizeControlValue turns its
 * step into an evenly spaced value from 0 to 1 and passes other controls through. The parametric
 * equaliser also rewords gain and width for the display, using a table indexed by filter type.
 */
#include "gui/faces/tone_faces.h"

#include "diraru/drive/exciter.h"
#include "diraru/dynamics/parametric_eq.h"
#include "diraru/dynamics/tone_control.h"
#include "diraru/modulation/reverb.h"
#include "framework/text.h"

namespace {
using Equaliser = CQRVParametricEQDSP;

constexpr int kRooms = 7;

/// How each filter type of the parametric equaliser is described.
struct FilterReading {
    float gainFactor;
    const char* widthName;
    float widthFactor;
    const char* widthUnit;
};
// The factors change only what is displayed. A stored width of 0.5 reads as 1.00 octaves under
// kBandwidth, and a stored gain of 12 reads as 6.00 under kResonance.
constexpr FilterReading kSlope = {1, "Slope", 1, ""}, kBandwidth = {1, "Bandwidth", 2, " octaves"},
                        kResonance = {0.5f, "Q", 1, ""};
// The position in this table is the value of the filter type parameter, so the order matters. The
// number of entries also sets the number of steps on the knob.
constexpr FilterReading kFilterReadings[] = {kSlope, kSlope, kBandwidth, kResonance, kResonance, kBandwidth};
constexpr int kFilterTypes = std::size(kFilterReadings);
}  // namespace

GraphicEQFace::GraphicEQFace(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    constexpr VSTGUI::CPoint kGapBeforeOutput = {5, 0};
    // The bank is laid out first, and what addSliderBank returns, moved five pixels right, is the
    // corner of slider 8.
    addSlider(8, kUpright, addSliderBank({1, 2, 3, 4, 5, 6, 7}, kAtSliderBank) + kGapBeforeOutput);
}

CQRVToneControlGuitarGUI::CQRVToneControlGuitarGUI(const FaceContext& faceContext)
    : CQRVStompBoxCtrlBaseSet(faceContext) {
    addSwitch(ToneControl::kType, kAcross, kAtToneTypeSwitch, kBitmapFiveWaySwitch, 5);
}

CQRVToneControlBassGUI::CQRVToneControlBassGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    addSwitch(ToneControl::kType, kAcross, kAtToneTypeSwitch, kBitmapFourWaySwitch, 4);
}

CQRVExciterGUI::CQRVExciterGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    using enum CQRVExciterDSP::Position;
    addSmallKnob(kMix, kAtKnob1);
    addSmallKnob(kDrive, kAtKnob4);
    addSliderBank({kHarmonic1, kHarmonic2, kHarmonic3, kHarmonic4, kHarmonic5}, kAtHarmonicSliders);
    addSlider(kFrequency, kAcross, cornerOf(kAtFrequencySlider));
    addOnOffButton(kOversampling, kAtOversamplingButton, kBitmapOversamplingButton);
}

CQRVParametricEQGUI::CQRVParametricEQGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    addFilmstripKnob(Equaliser::kFilterType, kAtKnob4, kBitmapFilterTypeKnob, kFilterTypes);
}

void CQRVParametricEQGUI::setParameter(int tag, float) {
    // The type is read afresh from the pedal, since tag may be that of another parameter. Clamping
    // keeps the index inside the table whatever the parameter holds.
    const int type = std::clamp(static_cast<int>(parameter(Equaliser::kFilterType).value()), 0, kFilterTypes - 1);
    const FilterReading& reading = kFilterReadings[type];
    if (tag == Equaliser::kGain) {
        const CParameter& gain = parameter(Equaliser::kGain);
        const std::string number = formatText(": %.2f ", gain.value() * reading.gainFactor);
        display().setText(std::string(gain.getName()) + number + std::string(gain.getUnit()));
    } else if (tag == Equaliser::kQ) {
        const float width = parameter(Equaliser::kQ).value() * reading.widthFactor;
        display().setText(formatText(" %s: %.2f%s", reading.widthName, width, reading.widthUnit));
    }
}

float CQRVParametricEQGUI::normalizeControlValue(const VSTGUI::CControl& control) const {
    if (control.getTag() != Equaliser::kFilterType) return control.getValue();
    // Six types make five intervals, so step 2 becomes 2 / 5 = 0.4.
    return filmstripStep(control.getValue(), kFilterTypes) / (kFilterTypes - 1.0f);
}

CQRVReverbGUI::CQRVReverbGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    addFilmstripKnob(CQRVReverbDSP::kMode, kAtKnob4, kBitmapReverbModeKnob, kRooms);
}

// With seven rooms, step 3 becomes 3.001 / 6, about 0.50017. Step 6 would give slightly more than
// 1 and is therefore cut to 1.
float CQRVReverbGUI::normalizeControlValue(const VSTGUI::CControl& control) const {
    if (control.getTag() != CQRVReverbDSP::kMode) return control.getValue();
    // Just above the step, so that a sixth that was rounded down still selects its room.
    return std::min(1.0f, (filmstripStep(control.getValue(), kRooms) + 0.001f) / (kRooms - 1));
}
