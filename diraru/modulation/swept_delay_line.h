#pragma once

#include <algorithm>
#include <bit>
#include <vector>

#include "framework/simd.h"

/// The whole number of samples nearest to a time in tenths of a millisecond.
inline int samplesInTenths(int tenths, double sampleRate) {
    return (tenths * static_cast<int>(sampleRate) + 5000) / 10000;
}

/// A stereo delay line with a moving tap on each side, for the choruses and flangers.
class SweptDelayLine {
public:
    /// Leaves it silent.
    void resize(int longestDelay) {
        slots.assign(std::bit_ceil(longestDelay + 1u), {});
        mask = slots.size() - 1;
        writePos = 0;
        newest = {};
    }

    void clear() {
        std::ranges::fill(slots, Quad());
        newest = {};
    }

    /// What came in `delays` samples before the next `write`, interpolated linearly. Safe with any delay.
    Stereo read(Stereo delays) const {
        const __m128i whole = _mm_cvttps_epi32(delays.lanes);
        const Quad left = slotBefore(_mm_cvtsi128_si32(whole));
        const Quad right = slotBefore(_mm_cvtsi128_si32(_mm_shuffle_epi32(whole, 1)));
        const Stereo newer = _mm_move_ss(right.lanes, left.lanes);
        const Stereo older = _mm_move_ss(right.upperPair().lanes, left.upperPair().lanes);
        return newer + (delays - _mm_cvtepi32_ps(whole)) * (older - newer);
    }

    void write(Stereo frame) {
        slots[writePos] = Quad::join(frame, newest);
        newest = frame;
        writePos = (writePos + 1) & mask;
    }

private:
    Quad slotBefore(unsigned delay) const { return slots[(writePos - delay) & mask]; }

    /// Each holds a frame and the one before it, so that one load fetches both ends of an interpolation.
    std::vector<Quad> slots;
    unsigned mask = 0;
    unsigned writePos = 0;
    Stereo newest;
};
