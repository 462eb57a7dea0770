/*
 * Guitar and bass chorus share one swept delay and differ in their knobs, presets and the bass
 * pedal's Impact switch. Each constructor hands its pedal description to the common base, which
 * supplies the circuit, and then initialises. From then on the shared update turns the knobs into
 * a wet and dry balance and two sweep depths around a fixed base delay.
 */
#include "diraru/modulation/chorus.h"

namespace {
constexpr ParameterInfo kRateKnob = logarithmic(kRateName, 0.1, 10, "Hz", 0.1);

constexpr ParameterInfo kGuitarParameters[] = {
    percent("Mix"), kRateKnob, percent("Depth"), percent("Stereo"), syncDivision(), tapMode(),
};
constexpr PresetInfo kGuitarPresets[] = {
    {"Default", {50, 1, 50, 10}},          //
    {"Light", {50, 0.603, 50, 100}},       //
    {"Slow", {50, 0.162, 100, 100}},       //
    {"Speed", {34, 6.166, 48, 100}},       //
    {"Clean G", {50, 0.372, 100, 100}},    //
    {"12 th", {50, 0.871, 100, 100}},      //
    {"Vibrato 1", {100, 5.129, 83, 100}},  //
    {"Vibrato 2", {65, 7.244, 72, 85}},    //
};
constexpr PedalInfo kGuitarPedal = {"K19", "Chorus", kGuitarParameters, kGuitarPresets};

constexpr ParameterInfo kBassParameters[] = {
    percent("Mix"), kRateKnob, percent("Depth"), percent("Stereo"), list("Impact", kThreeWayImpactLabels),
    syncDivision(), tapMode(),
};
// The fifth value is the Impact position, an index into kImpactFrequencies; sync and tap are left
// out.
constexpr PresetInfo kBassPresets[] = {
    {"Default", {50, 1, 50, 10, 0}},                 //
    {"Light wide chorus", {88, 0.282, 90, 100, 0}},  //
    {"Medium chorus", {80, 1, 88, 50, 1}},           //
    {"Hard chorus", {88, 1.66, 90, 100, 2}},         //
    {"Ultra vibe chorus", {100, 5.89, 35, 73, 2}},   //
};
constexpr PedalInfo kBassPedal = {"K11", "Bass Chorus", kBassParameters, kBassPresets};
// One entry for each Impact position, in the order of its labels.
constexpr float kImpactFrequencies[] = {400, 140, kFullImpact};

// In tenths of a millisecond.
constexpr int kBaseDelayTenths = 60, kDepthTenths = 10, kLineTenths = kBaseDelayTenths + 2 * kDepthTenths + 1;
/// The share of the depth that Stereo can move from the right tap to the left.
constexpr float kStereoSpread = 0.74f;

SweptDelay circuit() { return {{1, TriangleOscillator::kRising}, SweptDelay::kSine}; }
}  // namespace

CQRVChorusBase::CQRVChorusBase(const PedalInfo& pedal, double initialSampleRate, int initialBlockSize)
    : CQRVSweptDelayBase(pedal, initialSampleRate, initialBlockSize, circuit()) {}

CQRVChorusDSP::CQRVChorusDSP(double initialSampleRate, int initialBlockSize)
    : CQRVChorusBase(kGuitarPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

CQRVChorusBassDSP::CQRVChorusBassDSP(double initialSampleRate, int initialBlockSize)
    : CQRVChorusBase(kBassPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

float CQRVChorusBassDSP::impactFrequency() const { return kImpactFrequencies[choice(kImpact)]; }

void CQRVChorusBase::update(bool reinit) {
    updateCircuit(reinit, kLineTenths, kBiquadHighpass1, value(kRate));
    // The two gains add up to 1, so a Mix of 100 leaves no dry signal and the chorus becomes a
    // vibrato.
    delay.wetGain = value(kMix) / 100;
    delay.dryGain = 1 - delay.wetGain;

    const float depth = samplesInTenths(kDepthTenths) * value(kDepth) / 100;
    const float spread = kStereoSpread * value(kStereo) / 100;
    // The two depths add up to twice the Depth setting, whatever Stereo is. At Depth 100, Stereo 0
    // gives 1 ms to both, and Stereo 100 gives 1.74 and 0.26 ms. Since the spread stays below 1,
    // neither depth turns negative.
    delay.setSweep(samplesInTenths(kBaseDelayTenths), (1 + spread) * depth, (1 - spread) * depth);
}
