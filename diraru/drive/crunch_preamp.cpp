/*
 * Drives three triode curves in a row. The mid boost and the coupling network shape the sound
 * between the first and the second, and a high-pass follows the third. The Gain knob sets the
 * level into the second triode, and the third has a fixed gain in front of it. update() passes the
 * knobs to the stage before render() runs frames through it.
 */
#include "diraru/drive/crunch_preamp.h"

#include <utility>

#include "diraru/drive/knob_law.h"
#include "framework/bilinear.h"

namespace {
constexpr ParameterInfo kParameters[] = {percent("Gain"), linear("Mid Boost", 0, 15, "dB", 0.1), percent("Output")};
constexpr PresetInfo kPresets[] = {
    {"Default", {50, 8, 66}},      //
    {"Clean", {0, 2, 66}},         //
    {"Low Drive", {33, 8, 50}},    //
    {"Mid Drive", {45, 8, 50}},    //
    {"High Drive", {80, 12, 40}},  //
};
constexpr PedalInfo kPedal = {"K29", "Guitar Crunch Preamp", kParameters, kPresets};

constexpr float kMidHz = 2000, kMidQ = 0.2, kOutputHighpassHz = 100;
// Rising powers of s. The zeros lie at 0 and about 720 Hz, the poles near 4.9 and 1061 Hz:
// constant offsets are blocked, the range between the poles' lower corner and the zero passes at
// about 0.68, and the gain rises to 1 above.
constexpr std::array kCouplingZeros = {0.0, 4526.935265, 1.0}, kCouplingPoles = {205769.7848, 6700.049385, 1.0};
constexpr float kLowestStage2Gain = 7, kStage3Gain = 18;
constexpr KnobLaw kGainLaw = {0, 30};
}  // namespace

void CCrunchPreampStage::setSampleRate(float rate) {
    sampleRate = rate;
    computeCoefficients();
}

void CCrunchPreampStage::setMidGain(float decibels) {
    if (std::exchange(midGainDb, decibels) != decibels) computeCoefficients();
}

// Uses the stored rate and decibels, so setSampleRate() and setMidGain() may come in either order.
void CCrunchPreampStage::computeCoefficients() {
    midBoost.set(designPeakSection(midGainDb, kMidHz, kMidQ, sampleRate));
    coupling.set(sectionOf(bilinear(kCouplingZeros, sampleRate), bilinear(kCouplingPoles, sampleRate)));
    outputHighpass.set(designHighpassPoleSection(kOutputHighpassHz, sampleRate));
}

inline Stereo CCrunchPreampStage::process(Stereo input) {
    const Stereo first = coupling.process(midBoost.process(kFirstTriode(input)));
    // No filter separates these two triodes, so an offset of 0.01 from the second reaches the
    // third as -0.18 and shifts its working point. The output high-pass then removes what is
    // constant.
    const Stereo third = kThirdTriode(-kStage3Gain * kSecondTriode(invertingGain * first));
    return outputGain * outputHighpass.process(third);
}

CQRVCrunchPreampGuitarDSP::CQRVCrunchPreampGuitarDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVCrunchPreampGuitarDSP::update(bool reinit) {
    if (reinit) {
        // A fresh stage has lost its settings, so the setters have to come after this.
        stage = {};
        stage.setSampleRate(sampleRate);
    }
    stage.setMidGain(value(kMidBoost));
    stage.setStage2Gain(kLowestStage2Gain * kGainLaw.gainAt(value(kGain)));
    stage.setOutputGain(kOutputLaw.gainAt(value(kOutput)));
}

void CQRVCrunchPreampGuitarDSP::render(AudioBlock block) {
    for (auto frame : block) frame.out = stage.process(frame.in);
}
