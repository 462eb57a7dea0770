/*
 * Pans by giving the two channels opposite gains that follow one oscillator. Knob changes are
 * turned into a resting gain pair and a swing pair in update, and render only combines these with
 * the wave, frame by frame.
 */
#include "diraru/modulation/auto_pan.h"

namespace {
constexpr std::string_view kSides[] = {"% Left", "% Right"};

// The order must match the Position enum, which counts from 1; presets list their values in the
// same order.
constexpr ParameterInfo kParameters[] = {
    waveShape(),                         //
    linear(kTempoName, 10, 700, "BPM"),  //
    centered("Center", 40, kSides),      //
    percent("Stereo"),                   //
    syncDivision(),                      //
    tapMode(),                           //
};
constexpr PresetInfo kPresets[] = {
    {"Default", {0, 100, 0, 100}},         //
    {"Slow song", {0, 100, 0, 62}},        //
    {"Whirlbox rotary", {1, 240, 0, 78}},  //
    {"Slow pan", {3, 100, 0, 100}},        //
    {"Stereo gap", {2, 200, 0, 100}},      //
};
constexpr PedalInfo kPedal = {"K22", "Auto Pan", kParameters, kPresets};
}  // namespace

CQRVAutoPanDSP::CQRVAutoPanDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVAutoPanDSP::update(bool reinit) {
    if (reinit) {
        lfo.setSampleRate(sampleRate);
        reset();
    }
    lfo.setRateBpm(syncedTempo().value_or(value(kTempo)));
    lfo.setWaveform(choice(kWaveShape));

    const Stereo towardsLeft(1, -1);
    // A Center of 25 rests at 0.75 left and 1.25 right; a negative one favours the left.
    panCentre = 1 - towardsLeft * (value(kCenter) / 100);
    panSwing = towardsLeft * (value(kStereo) / 100);
}

void CQRVAutoPanDSP::render(AudioBlock block) {
    const bool separately = panChannelsSeparately;
    CLfo wave = lfo;  // A local stays in registers.
    for (auto frame : block) {
        const Stereo source = separately ? frame.in : 0.5f * (frame.in + frame.in.swapped());
        frame.out = source * (panCentre + panSwing * wave.getValue());
        wave.advance();
    }
    // Without this the wave would start every block at the same phase.
    lfo = wave;
}
