/*
 * Sends the input through six swept all-passes with feedback and mixes the result with the dry
 * signal, for a guitar and a bass pedal. update turns the knobs into gains and into the centre and
 * swing of the corner, which render combines with the oscillator on each frame. Only the band
 * above the impact frequency enters the loop, and the rest goes straight to the output. Filter,
 * oscillator and feedback state lasts from block to block until reset clears it.
 */
#include "diraru/modulation/phaser.h"

namespace {
constexpr ParameterInfo kRateKnob = logarithmic(kRateName, 0.05, 10, "Hz", 0.05);

constexpr ParameterInfo kGuitarParameters[] = {
    percent("Mix"), kRateKnob, percent("Depth"), percent("Resonance"), syncDivision(), tapMode(),
};
constexpr PresetInfo kGuitarPresets[] = {
    {"Default", {50, 0.5, 50, 50}},    //
    {"Rhythm", {50, 0.5, 50, 50}},     //
    {"Funky", {52, 1.84, 72, 19}},     //
    {"Dream on", {37, 3.16, 18, 50}},  //
    {"Hard", {50, 3.82, 100, 100}},    //
};
constexpr PedalInfo kGuitarPedal = {"K25", "Phaser", kGuitarParameters, kGuitarPresets};

constexpr std::string_view kImpactLabels[] = {"Gentle |=== Full", "Gentle =|== Full", "Gentle ==|= Full",
                                              "Gentle ===| Full"};
constexpr ParameterInfo kBassParameters[] = {
    percent("Mix"), kRateKnob, percent("Depth"), percent("Resonance"), list("Impact", kImpactLabels),
    syncDivision(), tapMode(),
};
constexpr PresetInfo kBassPresets[] = {
    {"Default", {50, 0.5, 50, 50, 2}},        //
    {"Stop Phase", {73, 0, 100, 100, 0}},     // A rate below the knob's range: the sweep stands still.
    {"Slow Phase", {82, 0.13, 73, 63, 3}},    //
    {"Fast Phase", {100, 0.86, 100, 67, 1}},  //
    {"Helico Phase", {100, 1, 100, 100, 3}},  //
};
constexpr PedalInfo kBassPedal = {"K07", "Bass Phaser", kBassParameters, kBassPresets};
// Kept in the order of kImpactLabels, since the switch's index picks from both: the gentlest
// setting phases only what lies above 400 Hz.
constexpr float kImpactFrequencies[] = {400, 160, 100, kFullImpact};

// Nominal: the corner is not prewarped, and lies at about 2 / pi of these.
constexpr float kSweepBottomHz = 350, kSweepTopHz = 4520;
constexpr float kMaxFeedback = 0.75f;
}  // namespace

CQRVPhaserDSP::CQRVPhaserDSP(double initialSampleRate, int initialBlockSize)
    : CQRVPhaserBase(kGuitarPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

CQRVPhaserBassDSP::CQRVPhaserBassDSP(double initialSampleRate, int initialBlockSize)
    : CQRVPhaserBase(kBassPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

float CQRVPhaserBassDSP::impactFrequency() const { return kImpactFrequencies[choice(kImpact)]; }

void CQRVPhaserBase::reset() {
    lfo.reset();
    allpassStages = {};
    feedbackState = {};
    impactPreFilter.clearState();
    impactPostFilter.clearState();
}

void CQRVPhaserBase::update(bool reinit) {
    if (reinit) {
        impactPreFilter.prepare(kBiquadHighpass1, sampleRate);
        impactPostFilter.prepare(kBiquadHighpass1, sampleRate);
        // Must come before setRate below, which ignores a rate from half the oscillator's current
        // sample rate up.
        lfo.setSampleRate(sampleRate);
        reset();
    }
    const float crossover = impactFrequency();
    impactPreFilter.setFrequency(crossover);
    impactPostFilter.setFrequency(crossover);

    wetGain = value(kMix) / 100;
    dryGain = 1 - wetGain;
    feedback = kMaxFeedback * value(kResonance) / 100;

    lfo.setRate(syncedHertz().value_or(value(kRate)));
    const float nyquist = sampleRate / 2;
    sweepSwing = (kSweepTopHz - kSweepBottomHz) / 2 / nyquist * value(kDepth) / 100;
    // Adding the swing holds the bottom of the sweep at 350 Hz whatever the Depth. At 48 kHz and
    // Depth 50 the swing is 1042.5 / 24000 = 0.043 and the centre 0.058, so the nominal corner
    // runs from 350 to 2435 Hz.
    sweepCentre = kSweepBottomHz / nyquist + sweepSwing;
}

void CQRVPhaserBase::render(AudioBlock block) {
    Stereo phased = feedbackState;  // Each frame waits for this one value, so it must stay in a register.
    for (auto frame : block) {
        const Stereo corner = sweepCentre + sweepSwing * lfo.getSineValue();
        // A corner of 0.1 gives -0.9 / 1.1 = -0.82. The limited sine keeps the corner above zero,
        // which keeps the coefficient between -1 and +1, as a stable all-pass needs.
        const Stereo coefficient = (corner - 1) / (corner + 1);
        lfo.advance();

        const Stereo high = impactPreFilter.upperBand(frame.in);
        // Subtracting makes the two bands add up to the input again. At full impact the upper band
        // is the input itself, and this is zero.
        const Stereo low = frame.in - high;
        // Here phased still holds the previous frame's all-pass output, taken before the second
        // impact filter.
        phased = high + feedback * phased;
#pragma GCC unroll 3
        for (int stage = 0; stage < kStages; stage += 2) {
            phased = allpassStages[stage].processWith(allpassStages[stage + 1], phased, coefficient);
        }
        frame.out = low + dryGain * high + wetGain * impactPostFilter.upperBand(phased);
    }
    feedbackState = phased;
}
