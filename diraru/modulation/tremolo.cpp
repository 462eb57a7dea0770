/*
 * Multiplies both channels by a gain that follows an oscillator. `update` turns the knobs into a
 * centre and a swing, and `render` applies them frame by frame, carrying the oscillator on from
 * block to block.
 */
#include "diraru/modulation/tremolo.h"

#include <cmath>

namespace {
constexpr ParameterInfo kParameters[] = {
    linear(kTempoName, 10, 700, "BPM"), waveShape(), percent("Depth"), syncDivision(), tapMode(),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {300, 0, 21}},         //
    {"Light tremolo", {300, 0, 21}},   //
    {"Fast tremolo", {671, 4, 31}},    //
    {"Hard tremolo", {98.4, 0, 100}},  //
    {"Gap", {240, 2, 100}},            //
};
constexpr PedalInfo kPedal = {"K20", "Tremolo", kParameters, kPresets};

/// At full depth the level swings from silence to +3 dB, which keeps the loudness about the same.
constexpr float kFullDepthCentre = 0.7071f;
}  // namespace

CQRVTremoloDSP::CQRVTremoloDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVTremoloDSP::update(bool reinit) {
    if (reinit) {
        lfo.setSampleRate(sampleRate);
        reset();
    }
    // The Tempo knob counts only while `syncedTempo` gives no value.
    lfo.setRateBpm(syncedTempo().value_or(value(kTempo)));
    lfo.setWaveform(choice(kWaveShape));

    const float depth = value(kDepth) / 100;
    gainSwing = depth * kFullDepthCentre;
    // For a wave from -1 to +1 the lowest gain is 1 - depth: at 21% the centre is 0.938 and the
    // swing 0.148, so the gain runs from 0.79 to 1.09.
    gainCentre = std::lerp(1.0f, kFullDepthCentre, depth);
}

void CQRVTremoloDSP::render(AudioBlock block) {
    CLfo wave = lfo;  // A local stays in registers.
    for (auto frame : block) {
        frame.out = frame.in * (gainCentre + gainSwing * wave.getValue());
        wave.advance();
    }
    lfo = wave;
}
