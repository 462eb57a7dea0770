#pragma once

#include <algorithm>
#include <array>

#include "framework/simd.h"

/// A view of the host's buffers for one block. Input and output may be the same memory.
///
///     for (auto frame : block) frame.out = gain * frame.in;
struct AudioBlock {
    std::array<const float*, 2> in;
    std::array<float*, 2> out;
    int frames;

    Stereo read(int index) const { return _mm_unpacklo_ps(_mm_load_ss(in[0] + index), _mm_load_ss(in[1] + index)); }

    void write(int index, Stereo samples) const {
        out[0][index] = samples.left();
        out[1][index] = samples.right();
    }

    /// At most `length` frames from `start` on, for pedals that work through scratch buffers of a fixed size.
    AudioBlock slice(int start, int length) const {
        return {{in[0] + start, in[1] + start}, {out[0] + start, out[1] + start}, std::min(length, frames - start)};
    }

    template <class Render>
    void forEachSlice(int length, Render render) const {
        for (int start = 0; start < frames; start += length) render(slice(start, length));
    }

    /// Writes left plus right of the input to `mono`.
    void sumChannels(float* mono) const {
        for (int index = 0; index < frames; ++index) mono[index] = in[0][index] + in[1][index];
    }

    /// Leaves the output a bit-exact copy of the input.
    void passThrough() const {
        for (int channel : {0, 1}) {
            if (in[channel] != out[channel]) std::copy_n(in[channel], frames, out[channel]);
        }
    }

    struct Output {
        const AudioBlock& block;
        int index;
        void operator=(Stereo samples) const { block.write(index, samples); }
    };
    struct Frame {
        const Stereo in;
        Output out;
    };
    struct Iterator {
        const AudioBlock& block;
        int index;
        Frame operator*() const { return {block.read(index), {block, index}}; }
        void operator++() { ++index; }
        bool operator!=(const Iterator& other) const { return index != other.index; }
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, frames}; }
};
