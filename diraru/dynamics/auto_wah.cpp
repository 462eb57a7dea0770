/*
 * Moves a filter's centre frequency with an oscillator whose swing is scaled by a level gate. For
 * each slice, `sweep` first fills `centres` from the input, one frequency per frame, and the
 * filter then processes the slice with them. `update` derives the centre, the reach and the
 * oscillator's speed from the knobs.
 */
#include "diraru/dynamics/auto_wah.h"

namespace {
constexpr int kResonance = 52;
constexpr double kEnvelopeSeconds = 0.046, kAttackMs = 72, kReleaseMs = 270;
/// "Center" spans this many decades, up to a fixed fraction of the sample rate.
constexpr double kCentreDecades = 1.4, kHighestCentre = 1 / 6.8;
constexpr float kSpreadPerPercent = 0.024f;
constexpr std::string_view kModes[] = {"A", "B"};

constexpr ParameterInfo kParameters[] = {
    linear("Sensitivity", -100, 0, "dB"),
    logarithmic(kRateName, 0.05, 10, "Hz", 0.05),
    percent("Depth"),
    linear("Center", 1, 100, "%"),
    list("Mode", kModes),
    syncDivision(),
    tapMode(),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {-16, 0.692, 50, 50, 0, 0, 0}},        //
    {"Classic", {-50, 0.575, 100, 40, 1, 0, 0}},       //
    {"Fast & Deep", {-100, 3.235, 100, 50, 1, 0, 0}},  //
    {"Fast & High", {-60, 3.311, 63, 59, 1, 0, 0}},    //
    {"Decay wah", {-33.3, 3.311, 80, 38, 0, 0, 0}},    //
};
constexpr PedalInfo kPedal = {"K15", "Auto Wah", kParameters, kPresets};
}  // namespace

CQRVAutoWahDSP::CQRVAutoWahDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVAutoWahDSP::reset() {
    filter.clearState();
    gate.close();
}

void CQRVAutoWahDSP::update(bool reinit) {
    if (reinit) {
        filter.configure(kResonance, sampleRate);
        gate.setCoefficients(1 / (kEnvelopeSeconds * sampleRate), smoothingCoefficient(kAttackMs, sampleRate),
                             smoothingCoefficient(kReleaseMs, sampleRate));
        reset();
    }
    gate.setThreshold(value(kSensitivity));
    sweepsWhileLoud = choice(kMode) == 1;

    // At 48000 Hz a "Center" of 100 gives 7059 Hz, and 50 lies 0.7 decades lower, at 1408 Hz.
    centre = kHighestCentre * sampleRate * std::pow(10.0, kCentreDecades * (value(kCenter) / 100.0 - 1));
    const float spread = 1 + kSpreadPerPercent * value(kDepth);
    // A "Depth" of 0 makes the spread 1 and the reach 0; at 100 the spread is 3.4 and the reach
    // 0.78 of the centre, so it stays smaller than the centre.
    reach = (centre * spread - centre / spread) / 4;

    oscillator.setFrequency(syncedHertz().value_or(value(kRate)), sampleRate);
}

void CQRVAutoWahDSP::render(AudioBlock block) {
    block.forEachSlice(ControlSignal::kLength, [&](AudioBlock slice) {
        sweep(slice);
        filter.process(slice, centres);
    });
}

void CQRVAutoWahDSP::sweep(AudioBlock slice) {
    for (int frame = 0; frame < slice.frames; ++frame) {
        const Stereo input = slice.read(frame), power = input * input;
        // After the swap both lanes hold the louder channel's power, so the left one alone serves
        // for both channels.
        const float loud = gate.follow(max(max(power, power.swapped()), LevelGate::kFloor).left());
        centres[frame] = centre + reach * oscillator.sine().left() * (sweepsWhileLoud ? loud : 1 - loud);
        oscillator.advance();
    }
}
