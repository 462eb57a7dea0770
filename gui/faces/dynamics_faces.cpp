/*
 * Builds the faces of four dynamics pedals and keeps their lamps and meters up to date. Their
 * constructors start from the standard controls of the base and then replace or add some. From
 * then on the DSP is polled: at a tick, `idle` reads its activity flag or peaks and passes them to
 * the controls. The casts there are unchecked, so a face must be created with the DSP of its own
 * pedal.
 */
#include "gui/faces/dynamics_faces.h"

#include <cmath>

#include "diraru/dynamics/compressor.h"
#include "diraru/dynamics/expander_gate.h"
#include "diraru/dynamics/level_control.h"
#include "diraru/dynamics/noise_gate.h"
#include "framework/text.h"

namespace {
/// Full at 0 dB and empty at -60 dB.
float meterValue(float peak) {
    // A peak of 1 gives 1, 0.1 gives (-20 + 60) / 60 = 0.67 and 0.001 gives 0. The result is not
    // clamped.
    constexpr float kRangeDb = 60;
    return (20 * std::log10(peak) + kRangeDb) / kRangeDb;
}
}  // namespace

ActivityFace::ActivityFace(const FaceContext& faceContext, VSTGUI::CPoint lampCorner)
    : CQRVStompBoxCtrlBaseSet(faceContext) {
    // `lampTag` is initialised after the base constructor has added its controls, so it lies above
    // all of their tags.
    addLamp(lampTag, lampCorner);
    showActivity(false);
}

void RatioFace::setParameter(int tag, float) {
    constexpr int kRatio = 4;
    if (tag != kRatio) return;
    const CParameter& ratio = parameter(kRatio);
    const std::string name(ratio.getName());
    // At its maximum the ratio reads as infinite. The text comes from the parameter itself, not
    // from the value passed in.
    display().setText(ratio.value() < ratio.info.maxValue ? formatText(" %s: %.2f : 1", name.c_str(), ratio.value())
                                                          : formatText(" %s: Inf : 1 ", name.c_str()));
}

// Its lamp stands between the two raised knobs, in line with the status lamp.
CQRVCompressorGUI::CQRVCompressorGUI(const FaceContext& faceContext)
    : RatioFace(faceContext, {cornerOf(kAtStatusLamp).x, cornerOf(kAtActivityLamp).y + 12}) {
    // The layout replaces knobs 2 and 3, so it must come before the defaults are set, or the new
    // knobs would miss theirs.
    useArchedLayout();
    initControlValues();
}

void CQRVCompressorGUI::idle() { showActivity(static_cast<const CQRVCompressorDSP&>(dsp).activityLamp); }

CQRVExpanderGateGUI::CQRVExpanderGateGUI(const FaceContext& faceContext)
    : RatioFace(faceContext, cornerOf(kAtActivityLamp)) {}

void CQRVExpanderGateGUI::idle() { showActivity(static_cast<const CQRVExpanderGateDSP&>(dsp).activityLamp); }

CQRVNoiseGateGUI::CQRVNoiseGateGUI(const FaceContext& faceContext)
    : ActivityFace(faceContext, cornerOf(kAtActivityLamp)) {
    useThreeKnobLayout();
    addOnOffButton(CQRVNoiseGateDSP::kLearn, kAtLearnButton, kBitmapLearnButton);
}

void CQRVNoiseGateGUI::idle() {
    const auto& gate = static_cast<const CQRVNoiseGateDSP&>(dsp);
    // The button counts too: a host that renders faster than it plays may start and finish between two ticks.
    const bool learning = gate.learning || parameter(CQRVNoiseGateDSP::kLearn).value() != 0;
    // A tick that finds learning over writes the threshold once: `showValue` releases the button
    // and `wasLearning` turns false, so the next tick passes by. If learning began and ended
    // between two ticks, `wasLearning` never became true, and the button that still looks pressed
    // gives it away.
    const bool looksLearning = wasLearning || controls.find(CQRVNoiseGateDSP::kLearn)->getValue() == 1;
    if (looksLearning && !learning) {
        display().setText(parameter(CQRVNoiseGateDSP::kThreshold).getValueText(true, true));
        showValue(CQRVNoiseGateDSP::kLearn);
        showValue(CQRVNoiseGateDSP::kThreshold);
    }
    wasLearning = learning;
    showActivity(gate.activityLamp);
}

CQRVLevelControlGUI::CQRVLevelControlGUI(const FaceContext& faceContext)
    : CQRVStompBoxCtrlBaseSet(faceContext),
      inputMeters{&addLevelMeter(kAtInputMeterLeft), &addLevelMeter(kAtInputMeterRight)},
      outputMeters{&addLevelMeter(kAtOutputMeterLeft), &addLevelMeter(kAtOutputMeterRight)} {
    addBigKnob(CQRVLevelControlDSP::kGain, kAtBigKnobLeft);
    addSwitch(CQRVLevelControlDSP::kStereoMode, kAcross, kAtTwoWaySwitch, kBitmapTwoWaySwitch, 2);
}

VSTGUI::CVuMeter& CQRVLevelControlGUI::addLevelMeter(LayoutElement element) {
    constexpr int kLeds = 41;
    constexpr float kFallPerRedraw = 0.3f;
    // `nextTag` counts from the last control added, so the four meters get consecutive tags,
    // inputs before outputs.
    return addMeter(nextTag(), cornerOf(element), kBitmapLevelMeter, kLeds, VSTGUI::kVertical, kFallPerRedraw);
}

void CQRVLevelControlGUI::idle() {
    for (const int channel : {0, 1}) {
        inputMeters[channel]->setValue(meterValue(dsp.inPeaks[channel]));
        outputMeters[channel]->setValue(meterValue(dsp.outPeaks[channel]));
    }
}
