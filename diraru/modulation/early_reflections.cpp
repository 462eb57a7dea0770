/*
 * Builds the early part of the reverb, slice by slice, from taps on the reverb's input line.
 * configure turns a room's pattern into whole-sample delays and gains and sizes the diffusers, so
 * it must run before process. There each tap set is summed for its own side, a scaled copy with
 * altered signs is split off for the other side, and the diffused results are added up. Audio
 * moves four frames at a step, so slices are written up to the next multiple of four.
 */
#include "diraru/modulation/early_reflections.h"

namespace {
constexpr float kCrossGain = 0.2661f;
constexpr int kFirstTap = 0, kLastTap = ReflectionPattern::kTaps - 1;
}  // namespace

void EarlyReflections::TapSet::place(const ReflectionPattern::TapSet& taps, double spread, const ReverbInput& input) {
    for (int which = kFirstTap; which <= kLastTap; ++which) {
        // With ringPosition 100, a scaled delay of 30.5 gives 100 - 69 = 31 and is stored as 30.
        // With ringPosition 10 it gives 10 + 20 = 30 and is stored as 29, so the result depends on
        // where the ring stands when configure runs.
        delays[which] = input.wholeDelay(taps.delays[which] * spread) - 1;
        gains[which] = taps.gainsPercent[which] / 100.0f;
    }
}

void EarlyReflections::TapSet::sum(const float* input, Slice& output, int frames) const {
    for (int index = 0; index < frames; index += 4) {
        Quad total = tap(kFirstTap, input + index);
#pragma GCC unroll 16
        for (int which = kFirstTap + 1; which <= kLastTap; ++which) total += tap(which, input + index);
        total.store(&output[index]);
    }
}

void EarlyReflections::configure(const ReflectionPattern& pattern, double spread, const ReverbInput& input,
                                 double sampleRate) {
    const int length = samplesAtRate(pattern.diffuserLength, sampleRate);
    if (length != diffuserLength) {
        diffuserLength = 0;  // In case only some of the buffers can be had.
        for (TapSet* set : {&leftTaps, &rightTaps}) {
            set->nearDiffuser.setBuffer(length);
            set->farDiffuser.setBuffer(length);
            set->nearDiffuser.setFeedback(pattern.nearDiffusionPercent / 100.0f);
            set->farDiffuser.setFeedback(pattern.farDiffusionPercent / 100.0f);
        }
        diffuserLength = length;
    }
    leftTaps.place(pattern.left, spread, input);
    rightTaps.place(pattern.right, spread, input);
}

void EarlyReflections::clear() {
    for (TapSet* set : {&leftTaps, &rightTaps}) {
        set->nearDiffuser.clear();
        set->farDiffuser.clear();
    }
}

void EarlyReflections::process(const float* input, Slice& left, Slice& right, int frames) {
    leftTaps.sum(input, left, frames);
    rightTaps.sum(input, right, frames);

    // What crosses over has the gains of its own side, scaled, so it needs no second sum over the taps. Two taps stand
    // out: the left set crosses inverted except for its first, and the last of the right set keeps its direct path.
    Slice toLeft, toRight, directToLeft, directToRight;
    // One gain serves both directions, because configure gives the two far diffusers the same
    // feedback.
    const Quad directGain = leftTaps.farDiffuser.getFeedback();
    for (int index = 0; index < frames; index += 4) {
        // Twice the first tap less the whole sum leaves the first minus the rest: with 0.5 for the
        // first and 0.3 for the rest, 2 * 0.5 - 0.8 = 0.2.
        const Quad fromLeft = kCrossGain * (2 * leftTaps.tap(kFirstTap, input + index) - Quad::load(&left[index]));
        const Quad fromRight = kCrossGain * Quad::load(&right[index]);
        fromLeft.store(&toRight[index]);
        fromRight.store(&toLeft[index]);
        (directGain * fromLeft).store(&directToRight[index]);
        (directGain * (fromRight - kCrossGain * rightTaps.tap(kLastTap, input + index))).store(&directToLeft[index]);
    }

    // The diffusers work in place, so the crossing signals had to be taken from the plain sums
    // before this point.
    leftTaps.nearDiffuser.processDiffuser(left, frames);
    leftTaps.farDiffuser.processDiffuser(toRight, frames);
    rightTaps.nearDiffuser.processDiffuser(right, frames);
    rightTaps.farDiffuser.processDiffuser(toLeft, frames);

    const auto addCrossed = [frames](Slice& side, const Slice& crossed, const Slice& direct) {
        for (int index = 0; index < frames; index += 4) {
            (Quad::load(&side[index]) + Quad::load(&crossed[index]) - Quad::load(&direct[index])).store(&side[index]);
        }
    };
    addCrossed(left, toLeft, directToLeft);
    addCrossed(right, toRight, directToRight);
}
