/*
 * Adds to the input one copy shifted down and one shifted up, both made from the sum of the
 * channels and so the same on both sides. The shifters exist only once update has run with
 * `reinit`, which has to happen before the first block is rendered.
 */
#include "diraru/dynamics/octaver.h"

namespace {
constexpr int kOversampling = 6;
constexpr float kOctave = 12;
constexpr int kSliceLength = 128;

constexpr ParameterInfo kParameters[] = {
    percent("Clean Signal Level"),
    percent("Lower Octave Level"),
    percent("Upper Octave Level"),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {50, 50, 50}},     //
    {"Under Stand", {0, 100, 0}},  //
    {"Stand Up", {0, 0, 56}},      //
    {"Where Is", {0, 50, 50}},     //
    {"There Is", {100, 50, 50}},   //
};
constexpr PedalInfo kPedal = {"K14", "Octaver", kParameters, kPresets, /*updatesWhileOff=*/true};
}  // namespace

CQRVOctaverDSP::CQRVOctaverDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVOctaverDSP::update(bool reinit) {
    if (reinit) {
        // The sample rate is passed in only here, so a new rate needs an update with `reinit`.
        lowerShifter.emplace(static_cast<int>(sampleRate), kOversampling, -kOctave);
        upperShifter.emplace(static_cast<int>(sampleRate), kOversampling, kOctave);
    }
    cleanLevel = normalizedValue(kCleanLevel);
    lowerLevel = normalizedValue(kLowerLevel);
    upperLevel = normalizedValue(kUpperLevel);
}

void CQRVOctaverDSP::render(AudioBlock block) {
    // The shifters are cleared here, between blocks, so a reset from another thread does not touch
    // them while they run.
    if (take(resetPending)) {
        lowerShifter->reset();
        upperShifter->reset();
    }
    // The mix reads both octave buffers even when a shifter is skipped. They start at zero because
    // a stray infinity or NaN would survive multiplication by a level of 0.
    float mono[kSliceLength], lower[kSliceLength] = {}, upper[kSliceLength] = {};
    block.forEachSlice(kSliceLength, [&](AudioBlock slice) {
        slice.sumChannels(mono);
        // An octave that is turned down costs nothing, and later carries on where it stopped.
        if (lowerLevel != 0) lowerShifter->process(mono, lower, slice.frames);
        if (upperLevel != 0) upperShifter->process(mono, upper, slice.frames);
        for (int frame = 0; frame < slice.frames; ++frame) {
            slice.write(frame,
                        cleanLevel * slice.read(frame) + (lowerLevel * lower[frame] + upperLevel * upper[frame]));
        }
    });
}
