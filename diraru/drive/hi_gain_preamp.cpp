/*
 * Drives each frame through a gentle polynomial, a low cut and three triodes, with a last
 * high-pass before the output gain. `update` turns the knobs into coefficients and gains, which
 * `render` then only reads.
 */
#include "diraru/drive/hi_gain_preamp.h"

#include "diraru/drive/knob_law.h"

namespace {
constexpr float kLowestCutHz = 50;

constexpr ParameterInfo kParameters[] = {percent("Gain"), linear("Low Cut", kLowestCutHz, 1000, "Hz"),
                                         percent("Output")};
constexpr PresetInfo kPresets[] = {
    {"Default", {75, 200, 50}},      //
    {"Voltaric", {53, 460, 50}},     //
    {"Dark Gain", {77, 50, 50}},     //
    {"Bright Gain", {77, 620, 50}},  //
    {"Ultra Gain", {100, 340, 50}},  //
};
constexpr PedalInfo kPedal = {"K30", "Guitar HiGain Preamp", kParameters, kPresets};

constexpr float kOutputHighpassHz = 50;
constexpr float kStage3Gain = 7.0794578;  // 17 dB
constexpr float kStage4Gain = 10;
constexpr KnobLaw kGainLaw = {0, 60};
}  // namespace

void CHiGainPreampStage::setSampleRate(float rate) {
    sampleRate = rate;
    outputHighpass.set(designHighpassPoleSection(kOutputHighpassHz, sampleRate));
}

void CHiGainPreampStage::setLowCut(float hertz) {
    // The lower bound holds for any caller, not just for the knob, whose range starts at the same
    // value.
    lowCut.set(designHighpassPoleSection(std::max(hertz, kLowestCutHz), sampleRate));
}

inline Stereo CHiGainPreampStage::process(Stereo input) {
    const StereoDouble first(polynomialThroughOrigin(input, kInputCurve));
    // Only the low cut runs in doubles; its output is narrowed before the gain. This minus sign
    // and the one before `kStage4Gain` cancel, so small signals keep their polarity.
    const Stereo second = kOuterTriode(invertingGain * lowCut.process(first).narrowed());
    const Stereo fourth = kOuterTriode(-kStage4Gain * kInnerTriode(kStage3Gain * second));
    return outputGain * outputHighpass.process(fourth);
}

CQRVHiGainPreampGuitarDSP::CQRVHiGainPreampGuitarDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVHiGainPreampGuitarDSP::update(bool reinit) {
    if (reinit) {
        // Clears the filters, but also puts the rate back to 48000 and drops the gains, so every
        // setter has to run again below, the sample rate first.
        stage = {};
        stage.setSampleRate(sampleRate);
    }
    stage.setLowCut(value(kLowCut));
    stage.setStage2Gain(kGainLaw.gainAt(value(kGain)));
    stage.setOutputGain(kOutputLaw.gainAt(value(kOutput)));
}

void CQRVHiGainPreampGuitarDSP::render(AudioBlock block) {
    for (auto frame : block) frame.out = stage.process(frame.in);
}
