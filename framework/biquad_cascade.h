#pragma once

#include <array>
#include <span>

#include "framework/audio_block.h"
#include "framework/biquad_section.h"

/// Up to `Sections` stereo sections in series, at the cost of half as many, with all their gains applied at the end.
///
/// The first half of the chain runs in the lower pair of lanes while the second half, one frame behind, runs in the
/// upper pair. The second half catches up at the end of each block, so there is no latency.
template <int Sections>
class BiquadCascade {
public:
    /// The sections beyond those given pass the signal unchanged. New coefficients keep the state.
    void set(std::span<const BiquadSection> sections, double outputGain = 1) {
        const auto at = [&](size_t index) { return index < sections.size() ? sections[index] : BiquadSection{}; };
        for (size_t index = 0; index < kStages; ++index) stages[index].set(at(index), at(kStages + index));
        for (const BiquadSection& section : sections) outputGain *= section.gain;
        gain = static_cast<float>(outputGain);
    }

    void clearState() {
        for (MonicBiquad& stage : stages) stage.clearState();
    }

    /// Lets a section that is switched off keep its state elsewhere.
    void swapState(size_t section, MonicBiquad::State& other) {
        stages[section % kStages].swapState(section >= kStages, other);
    }

    void process(AudioBlock block) {
        process(
            block.frames, [&](int index) { return block.read(index); },
            [&](int index, Stereo output) { block.write(index, output); });
    }

    /// Takes each frame from `read(index)` and hands it to `write(index, output)`, in order.
    template <class Read, class Write>
    void process(int frames, Read read, Write write) {
        if (frames <= 0) return;
        const Quad pairNumber(0, 0, 1, 1);
        Quad halves = step(read(0), equal(pairNumber, 0.0f));
        for (int index = 1; index < frames; ++index) {
            halves = step(Quad::join(read(index), halves));
            write(index - 1, gain * halves.upperPair());
        }
        write(frames - 1, gain * step(Quad::join(0.0f, halves), equal(pairNumber, 1.0f)).upperPair());
    }

private:
    static constexpr size_t kStages = (Sections + 1) / 2;

    Quad step(Quad signal) {
#pragma GCC unroll 16
        for (MonicBiquad& stage : stages) signal = stage.process(signal);
        return signal;
    }

    Quad step(Quad signal, Quad::Mask active) {
        for (MonicBiquad& stage : stages) signal = stage.process(signal, active);
        return signal;
    }

    std::array<MonicBiquad, kStages> stages;
    Quad gain = 1.0f;
};
