#pragma once

#include <array>

#include "framework/audio_block.h"

/// A value for each frame of a slice of the block.
///
/// An envelope or a filter must go frame by frame, but the costly curve between the two need not: a pedal fills this
/// in one pass, maps it four values at a time, and uses it in a third pass.
class ControlSignal {
public:
    static constexpr int kLength = 128;

    float& operator[](int frame) { return values[frame]; }

    Quad quadAt(int frame) const { return Quad::load(&values[frame]); }
    void setQuad(int frame, Quad four) { four.store(&values[frame]); }

    /// Replaces the first `frames` values, and up to three stale ones after them, by `curve(Quad)`.
    template <class Curve>
    void map(int frames, Curve curve) {
        for (int frame = 0; frame < frames; frame += 4) setQuad(frame, curve(quadAt(frame)));
    }

private:
    std::array<float, kLength> values = {};
};
