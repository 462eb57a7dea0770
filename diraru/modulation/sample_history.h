#pragma once

#include <algorithm>
#include <array>
#include <vector>

/// Delay lines run one channel at a time, in slices of at most kSliceFrames, four frames to an instruction.
/// A slice that is not a multiple of four is padded; what is computed for the padding is never used.
inline constexpr int kSliceFrames = 128;
using Slice = std::array<float, kSliceFrames>;

/// A delay line that never wraps: it slides back when it runs out of room, so that every tap is a plain array.
class SampleHistory {
public:
    /// Leaves it silent.
    void resize(int longestDelay) {
        samples.assign(longestDelay + longestDelay / 2 + 2 * kSliceFrames, 0.0f);
        length = position = longestDelay;
    }

    void clear() { std::ranges::fill(samples, 0.0f); }
    int size() const { return length; }

    /// Where the next slice is written. What came `delay` frames before it is at `head() - delay`.
    float* head() { return samples.data() + position; }

    void advance(int frames) {
        position += frames;
        if (position + kSliceFrames <= std::ssize(samples)) return;
        std::copy(head() - length, head(), samples.data());
        position = length;
    }

private:
    std::vector<float> samples;
    int length = 0;
    int position = 0;
};
