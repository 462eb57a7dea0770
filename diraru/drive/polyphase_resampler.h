#pragma once

#include <array>
#include <span>

#include "framework/simd.h"
#include "framework/units.h"

/// Designs linear-phase low-passes: the ideal response, cut off at the filter's length without a window.
class CFirDesigner {
public:
    /// The edge is a fraction of half the sample rate.
    explicit CFirDesigner(double edge) : cutoff(edge) {}

    void designFloat(std::span<float> taps) const {
        for (size_t index = 0; index < taps.size(); ++index) {
            const double distance = index - (taps.size() - 1) / 2.0;
            taps[index] = distance == 0 ? cutoff : std::sin(kPi * distance * cutoff) / (kPi * distance);
        }
    }

private:
    double cutoff;
};

/// Takes a stereo stream up to `Factor` times its rate and down again, one frame of the lower rate at a time.
template <int Factor, int Taps>
class CPolyphaseResampler {
public:
    /// The frames of the higher rate within one of the lower, earliest first.
    using Phases = std::array<Stereo, Factor>;

    CPolyphaseResampler() {
        std::array<float, Taps> lowpass;
        CFirDesigner(1.0 / Factor).designFloat(lowpass);
        for (int index = 0; index < Taps; ++index) taps[index / Factor][index % Factor] = lowpass[index];
    }

    void clear() { inputs = partialSums = {}; }

    Phases interpolate(Stereo input) {
        for (int age = kTapsPerPhase - 1; age > 0; --age) inputs[age] = inputs[age - 1];
        inputs[0] = static_cast<float>(Factor) * input;  // Makes up for the zeros between the frames.
        Phases phases;
        for (int phase = 0; phase < Factor; ++phase) {
            Stereo sum;
#pragma GCC unroll 8
            for (int age = 0; age < kTapsPerPhase; ++age) sum += taps[age][phase] * inputs[age];
            phases[phase] = sum;
        }
        return phases;
    }

    /// In transposed form: the phases are added at once to every output that they will be part of.
    Stereo decimate(const Phases& phases) {
        for (int ahead = 0; ahead < kTapsPerPhase; ++ahead) {
            Stereo sum = ahead + 1 < kTapsPerPhase ? partialSums[ahead + 1] : Stereo();
#pragma GCC unroll 8
            for (int age = 0; age < Factor; ++age) sum += taps[ahead][age] * phases[Factor - 1 - age];
            partialSums[ahead] = sum;
        }
        return partialSums[0];
    }

private:
    static_assert(Taps % Factor == 0);
    static constexpr int kTapsPerPhase = Taps / Factor;

    std::array<Phases, kTapsPerPhase> taps;
    std::array<Stereo, kTapsPerPhase> inputs;  ///< Newest first.
    std::array<Stereo, kTapsPerPhase> partialSums;
};
