/*
 * Passes the guitar through two triode curves with high-pass filters before, between and after
 * them. The bright shelf and the gain sit in front of the second curve, so they decide how hard it
 * is driven, while the output gain only scales the result. update() converts the knobs into stage
 * settings, and render() processes the block frame by frame.
 */
#include "diraru/drive/clean_preamp.h"

#include "diraru/drive/knob_law.h"
#include "framework/biquad_filter.h"

namespace {
constexpr ParameterInfo kParameters[] = {percent("Gain"), linear("Bright", 0, 15, "dB", 0.1), percent("Output")};
constexpr PresetInfo kPresets[] = {
    {"Default", {50, 5, 70}},       //
    {"Low Hot", {45, 0, 100}},      //
    {"Low Bright", {45, 15, 100}},  //
    {"High Hot", {85, 0, 71}},      //
    {"High Bright", {85, 15, 61}},  //
};
constexpr PedalInfo kPedal = {"K24", "Guitar Clean Preamp", kParameters, kPresets};

constexpr float kCouplingHz = 40, kBrightHz = 2000, kOutputHighpassHz = 30;
constexpr double kFixedGain = 5;
constexpr KnobLaw kGainLaw = {-40, 20};
}  // namespace

// Leaves out the shelf, because its decibels are not stored. Until setBright() runs again, the
// shelf keeps its design for the old rate.
void CCleanPreampStage::setSampleRate(float rate) {
    sampleRate = rate;
    const BiquadSection highpass = designButterworthHighpassSection(kCouplingHz, sampleRate);
    inputHighpass.set(highpass);
    coupling.set(highpass);
    outputHighpass.set(designButterworthHighpassSection(kOutputHighpassHz, sampleRate));
}

void CCleanPreampStage::setBright(float decibels) {
    bright.set(designBiquad(kBiquadHighShelf2, kBrightHz, decibels, 0, sampleRate));
}

inline Stereo CCleanPreampStage::process(Stereo input) {
    const Stereo first = kFirstTriode(inputHighpass.process(input));
    // invertingGain is negative, so the polarity turns between the triodes: at a gain of 5, a
    // shelf output of 0.1 drives the second curve with -0.5.
    const Stereo second = kSecondTriode(invertingGain * bright.process(coupling.process(first)));
    return outputGain * outputHighpass.process(second);
}

CQRVCleanPreampGuitarDSP::CQRVCleanPreampGuitarDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVCleanPreampGuitarDSP::update(bool reinit) {
    if (reinit) {
        // Clears the filters by replacing them. The shelf and both gains are lost too, and the
        // three setters below restore them.
        stage = {};
        stage.setSampleRate(sampleRate);
    }
    stage.setBright(value(kBright));
    stage.setGain(kFixedGain * kGainLaw.gainAt(value(kGain)));
    stage.setOutputGain(kOutputLaw.gainAt(value(kOutput)));
}

void CQRVCleanPreampGuitarDSP::render(AudioBlock block) {
    for (auto frame : block) frame.out = stage.process(frame.in);
}
