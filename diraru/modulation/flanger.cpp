/*
 * Sets up a swept delay with feedback for a guitar and a bass flanger. Tables describe the knobs
 * and presets, and the shared base turns knob values into gains, feedback and the two ends of the
 * sweep. The bass pedal differs in its tables and in a switch that picks the frequency below which
 * the signal stays out of the effect.
 */
#include "diraru/modulation/flanger.h"

#include <cmath>

namespace {
constexpr ParameterInfo kRateKnob = logarithmic(kRateName, 0.05, 10, "Hz", 0.05);

constexpr ParameterInfo kGuitarParameters[] = {
    percent("Fx Tune"), kRateKnob, percent("Depth"), percent("Regeneration"), syncDivision(), tapMode(),
};
constexpr PresetInfo kGuitarPresets[] = {
    {"Default", {50, 0.692, 50, 50}},          //
    {"Clean G1", {33, 0.219, 37, 78}},         //
    {"Clean G2", {0, 0.129, 100, 86}},         //
    {"Wet & Slow", {0, 0.081, 100, 91}},       //
    {"Big & High", {100, 0.151, 16, 90}},      //
    {"Big & Low", {0, 0.23, 44, 75}},          //
    {"Destroyer", {0, 9.33, 88, 33}},          //
    {"Flatrix 1", {10, 2.455, 0, 80}},         //
    {"Flatrix 2", {56, 2.455, 0, 80}},         //
    {"Flatrix 3", {91, 2.455, 0, 80}},         //
    {"Flatrix Low Detune", {0, 0.49, 5, 85}},  //
};
constexpr PedalInfo kGuitarPedal = {"K23", "Flanger", kGuitarParameters, kGuitarPresets};

constexpr ParameterInfo kBassParameters[] = {
    percent("Fx Tune"), kRateKnob, percent("Depth"), percent("Regeneration"), list("Impact", kThreeWayImpactLabels),
    syncDivision(),     tapMode(),
};
constexpr PresetInfo kBassPresets[] = {
    {"Default", {50, 0.692, 50, 50, 0}},       //
    {"Stop flange", {17, 1, 35, 73, 2}},       //
    {"Slow flange", {40, 0.47, 100, 84, 2}},   //
    {"Synth flange", {0, 0.79, 100, 100, 2}},  //
    {"Space Flange", {50, 1, 100, 100, 2}},    //
};
constexpr PedalInfo kBassPedal = {"K09", "Bass Flanger", kBassParameters, kBassPresets};
constexpr float kImpactFrequencies[] = {400, 120, kFullImpact};

// In tenths of a millisecond.
constexpr int kMinDelayTenths = 11, kMaxDelayTenths = 120, kLineTenths = kMaxDelayTenths + 10;
constexpr float kMinFeedback = 0.10f, kMaxFeedback = 0.88f;
constexpr float kDryGain = 0.58f, kWetGain = 0.5f;

/// The sides are a quarter period apart, so that the left sine and the right triangle rise together.
SweptDelay circuit() {
    return {{Stereo(1, 0), Stereo(TriangleOscillator::kFalling, TriangleOscillator::kRising)}, SweptDelay::kTriangle};
}
}  // namespace

CQRVFlangerBase::CQRVFlangerBase(const PedalInfo& pedal, double initialSampleRate, int initialBlockSize)
    : CQRVSweptDelayBase(pedal, initialSampleRate, initialBlockSize, circuit()) {}

CQRVFlangerDSP::CQRVFlangerDSP(double initialSampleRate, int initialBlockSize)
    : CQRVFlangerBase(kGuitarPedal, initialSampleRate, initialBlockSize) {
    // Left to the final classes, since a virtual call made while the base is being constructed
    // would not reach their impactFrequency.
    initialise();
}

CQRVFlangerBassDSP::CQRVFlangerBassDSP(double initialSampleRate, int initialBlockSize)
    : CQRVFlangerBase(kBassPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

float CQRVFlangerBassDSP::impactFrequency() const { return kImpactFrequencies[choice(kImpact)]; }

void CQRVFlangerBase::update(bool reinit) {
    updateCircuit(reinit, kLineTenths, kBiquadHighpass2, value(kRate));
    delay.dryGain = kDryGain;
    delay.wetGain = kWetGain;
    // Regeneration 50 gives 0.10 + 0.5 * 0.78 = 0.49. Even at 100 the gain of 0.88 stays below
    // one, so the echoes die away.
    delay.feedback = std::lerp(kMinFeedback, kMaxFeedback, value(kRegeneration) / 100);
    updateSweep();
}

/// Fx Tune shortens the long end of the sweep, and Depth reaches on from there.
void CQRVFlangerBase::updateSweep() {
    const int minDelay = samplesInTenths(kMinDelayTenths);
    const int maxDelay = samplesInTenths(kMaxDelayTenths);
    const auto delayAt = [&](double percentage) {
        return maxDelay - static_cast<int>(percentage / 100 * (maxDelay - minDelay) + 0.5);
    };
    const double tune = value(kFxTune);
    // With limits of 50 and 530 samples, Fx Tune 50 and Depth 50 give 530 - 240 = 290 and 530 -
    // 480 = 50. Fx Tune 80 gives 146 and, at 130 percent, -94, which lies beyond the shortest
    // delay and calls for the shift below.
    const int longDelay = delayAt(tune), shortDelay = delayAt(tune + value(kDepth));
    // A sweep that would pass the shortest delay keeps its width and moves up.
    const int shift = std::max(minDelay - shortDelay, 0);
    const float halfWidth = (longDelay - shortDelay) * 0.5f;
    // Both ends move by the shift, so their sum grows by twice as much. In the second case the
    // shift is 144 and the centre (146 - 94 + 288) / 2 = 170, which with a half width of 120 spans
    // 50 to 290. An odd sum loses half a sample here, while halfWidth keeps its fraction.
    delay.setSweep((longDelay + shortDelay + 2 * shift) / 2, halfWidth, halfWidth);
}
