/*
 * Runs seven filters in series, whose gains come from sliders, and applies an output gain. The two
 * pedals share all the processing and differ in the tables of frequencies, sliders and presets
 * that their constructors pass down. Settings take effect through update, which designs the
 * sections; render only runs the cascade as update last set it.
 */
#include "diraru/dynamics/graphic_eq.h"

#include <utility>

#include "framework/biquad_filter.h"
#include "framework/units.h"

namespace {
constexpr double kBellQ = 2 * kSqrt2;

constexpr ParameterInfo slider(std::string_view name) { return linear(name, -18, 18, "dB", 0.1); }

/// The lowest band lies below its label, on the guitar's lowest string.
constexpr GraphicEqualiser::Frequencies kGuitarBands = {85, 200, 400, 800, 1600, 3200, 6400};
// Sliders and frequencies are matched by index, and the output has to come last: bands are read
// from positions 1 to 7, the output from 8. The preset columns follow the same order.
constexpr ParameterInfo kGuitarParameters[] = {
    slider("Gain 100 Hz"),  slider("Gain 200 Hz"),  slider("Gain 400 Hz"),  slider("Gain 800 Hz"),
    slider("Gain 1.6 kHz"), slider("Gain 3.2 kHz"), slider("Gain 6.4 kHz"), slider("Output"),
};
constexpr PresetInfo kGuitarPresets[] = {
    {"Default", {0, 0, 0, 0, 0, 0, 0, 0}},
    {"Guitar Clean", {-6, 3, 3, 0, -4, 3, 9, -2}},
    {"Guitar Hard", {7.3, 8.7, 7, -2.6, 8, 4, -4.6, -4}},
    {"Brass", {0, 2.6, -6.6, 0, 2.6, 6, 6.5, -2}},
    {"Loudness", {4, 1.5, -1, -2, -3, 0, 3.5, -1}},
    {"Hi-cut", {0, 0, 0, 0, 2.6, 5.5, -18, 0}},
    {"Kick", {6, 7, 4.5, -6, -4.5, -2.6, 5, -3}},
};
constexpr PedalInfo kGuitarPedal = {"K16", "Guitar Graphic EQ", kGuitarParameters, kGuitarPresets};

constexpr GraphicEqualiser::Frequencies kBassBands = {50, 120, 400, 500, 800, 4500, 10000};
constexpr ParameterInfo kBassParameters[] = {
    slider("Gain 50 Hz"),  slider("Gain 120 Hz"),  slider("Gain 400 Hz"), slider("Gain 500 Hz"),
    slider("Gain 800 Hz"), slider("Gain 4.5 kHz"), slider("Gain 10 kHz"), slider("Output"),
};
constexpr PresetInfo kBassPresets[] = {
    {"Default", {0, 0, 0, 0, 0, 0, 0, 0}},
    {"Old School", {9.4, -6, 5.3, 10, 6, 2.7, -4, 0}},
    {"Modern", {5.3, 0, -5.4, -10.7, -4.6, 2.7, 10.7, 0}},
    {"Slap", {4, -0.6, -8.7, 8, 1.3, 8, 14, 0}},
    {"Chaos", {1.3, 6.7, -8.7, 3.3, 15.3, -6.6, 9.3, -1}},
};
constexpr PedalInfo kBassPedal = {"K18", "Bass Graphic EQ", kBassParameters, kBassPresets};
}  // namespace

CQRVGraphicEQGuitarDSP::CQRVGraphicEQGuitarDSP(double initialSampleRate, int initialBlockSize)
    : GraphicEqualiser(kGuitarPedal, kGuitarBands, initialSampleRate, initialBlockSize) {}

CQRVGraphicEQBassDSP::CQRVGraphicEQBassDSP(double initialSampleRate, int initialBlockSize)
    : GraphicEqualiser(kBassPedal, kBassBands, initialSampleRate, initialBlockSize) {}

GraphicEqualiser::GraphicEqualiser(const PedalInfo& pedal, const Frequencies& bandFrequencies, double initialSampleRate,
                                   int initialBlockSize)
    : CQRVParRelations(pedal, initialSampleRate, initialBlockSize), frequencies(bandFrequencies) {
    // Called here and not from the base constructor, which runs before these members exist and
    // from which a virtual call would not reach this class.
    initialise();
}

// `enabled` stays as it is, since it tells which states are in the cascade. The parked ones are
// cleared too, or a band switched on later would bring back old sound.
void GraphicEqualiser::reset() {
    cascade.clearState();
    parkedStates = {};
}

void GraphicEqualiser::update(bool reinit) {
    if (reinit) reset();
    std::array<BiquadSection, kBands> sections;
    for (int band = 0; band < kBands; ++band) {
        const float gainDb = value(kFirstBand + band);
        const bool enable = gainDb != 0;
        // One swap serves both directions: reaching 0 dB parks the live state, and leaving it
        // fetches the parked one. It must run only when the switch changes, or a playing band
        // would lose its state at every update.
        if (std::exchange(enabled[band], enable) != enable) cascade.swapState(band, parkedStates[band]);
        const BiquadType shape = band == kBands - 1 ? kBiquadHighShelf2 : kBiquadPeak;
        if (enable) sections[band] = designBiquad(shape, frequencies[band], gainDb, kBellQ, sampleRate);
    }
    cascade.set(sections, dbToGain(value(kOutput)));
}

void GraphicEqualiser::render(AudioBlock block) {
    cascade.process(
        block.frames, [&](int frame) { return replaceZero(block.read(frame), 1e-7f); },
        [&](int frame, Stereo output) { block.write(frame, output); });
}
