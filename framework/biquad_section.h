#pragma once

#include "framework/simd.h"

/// H(z) = gain (1 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2). The default passes the signal unchanged.
struct BiquadSection {
    float gain = 1;
    float b1 = 0;
    float b2 = 0;
    float a1 = 0;
    float a2 = 0;

    bool operator==(const BiquadSection&) const = default;
};

/// Where every design ends: rounds it to floats, and makes it pass-through unless it is then finite and stable.
/// That is what becomes of most corners above half the sample rate; one that aliases to a stable section is kept.
BiquadSection stableSection(double gain, double b1, double b2, double a1, double a2);

/// A boost and a cut of the same size are exact inverses.
BiquadSection designPeakSection(float gainDb, float frequency, float q, float sampleRate);
/// The high-pass output of a state-variable filter.
BiquadSection designSvfHighpassSection(float frequency, float damping, float sampleRate);
BiquadSection designButterworthLowpassSection(float frequency, float sampleRate);
BiquadSection designButterworthHighpassSection(float frequency, float sampleRate);
/// The Butterworth high-pass without its normalising gain, so a little above 0 dB in the pass band.
BiquadSection designHighpassPoleSection(float frequency, float sampleRate);

/// A section at work, in transposed direct form II, on every lane at once. New coefficients keep the state.
class Biquad {
public:
    void set(const BiquadSection& section) { set(section, section); }

    /// One design for the lower pair of lanes and another for the upper.
    void set(const BiquadSection& lower, const BiquadSection& upper) {
        gain = Quad::join(lower.gain, upper.gain);
        b1 = Quad::join(lower.b1, upper.b1);
        b2 = Quad::join(lower.b2, upper.b2);
        a1 = Quad::join(lower.a1, upper.a1);
        a2 = Quad::join(lower.a2, upper.a2);
    }

    void clearState() { s1 = s2 = 0.0f; }

    Quad process(Quad input) {
        const Quad scaled = gain * input;
        const Quad output = scaled + s1;
        s1 = b1 * scaled + s2 - a1 * output;
        s2 = b2 * scaled - a2 * output;
        return output;
    }

private:
    Quad gain = 1.0f, b1, b2, a1, a2;
    Quad s1, s2;
};
