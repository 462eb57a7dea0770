/*
 * Glides a pedal position towards its setting and turns it into a centre frequency for each frame
 * of a band-pass. A parameter update sets the target, the heel frequency and the octaves from
 * there to the toe. Rendering then works slice by slice: it steps the position, maps the positions
 * to Hz, and filters the slice with them.
 */
#include "diraru/dynamics/pedal_wah.h"

#include <cmath>

#include "framework/fast_math.h"

namespace {
constexpr float kToeFrequency = 2500;
/// A float, so that a step away from the heel and one back end at exactly 0.
constexpr float kSlewPerFrame = 0.005f;

constexpr ParameterInfo kParameters[] = {
    linear("Pedal", 1, 100, "%"),
    linear("Resonance", 10, 100, "", 0.5),
    linear("Range", 200, 440, "Hz"),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {50, 52, 300}},         //
    {"Sweet Mummy", {31, 10, 242}},     //
    {"Shy Baby", {1, 37, 330}},         //
    {"Angry Daddy", {1, 70, 440}},      //
    {"House Opposite", {1, 100, 200}},  //
};
constexpr PedalInfo kPedalWah = {"K35", "Pedal Wah", kParameters, kPresets};
}  // namespace

CQRVPedalWahDSP::CQRVPedalWahDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedalWah, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVPedalWahDSP::update(bool reinit) {
    if (reinit) {
        // The sweep starts again from the heel; reaching 0.99 takes about 198 frames.
        position = 0;
        reset();
    }
    filter.configure(static_cast<int>(value(kResonance)), sampleRate);
    heelFrequency = value(kRange);
    sweepOctaves = std::log2(kToeFrequency / heelFrequency);
    // A setting of 1 gives 0 and 100 gives 0.99, so with a 300 Hz heel the full pedal settles near
    // 2448 Hz.
    target = value(kPedal) / 100 - 0.01f;
    updatePedal();
}

/// Always takes a step, so that it dithers around a target that stands still.
void CQRVPedalWahDSP::updatePedal() { position += target > position ? kSlewPerFrame : -kSlewPerFrame; }

void CQRVPedalWahDSP::render(AudioBlock block) {
    block.forEachSlice(ControlSignal::kLength, [&](AudioBlock slice) {
        for (int frame = 0; frame < slice.frames; ++frame) {
            updatePedal();
            centres[frame] = position;
        }
        centres.map(slice.frames, [&](Quad travel) { return heelFrequency * fastExp2(sweepOctaves * travel); });
        filter.process(slice, centres);
    });
}
