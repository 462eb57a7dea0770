#pragma once

#include <array>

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

/// Whether both roots of 1 + a1 z^-1 + a2 z^-2 lie inside the unit circle. False for NaN.
bool hasStablePoles(double a1, double a2);

/// Where every design ends: rounds it to floats, and makes it pass-through unless it is then finite and stable.
/// That is what becomes of most corners above half the sample rate; one that aliases to a stable section is kept.
BiquadSection stableSection(double gain, double b1, double b2, double a1, double a2);

/// c0 + c1 z^-1 + c2 z^-2
using Quadratic = std::array<double, 3>;
/// The `stableSection` that is the ratio of two quadratics.
BiquadSection sectionOf(const Quadratic& zeros, const Quadratic& poles);

/// A boost and a cut of the same size are exact inverses.
BiquadSection designPeakSection(float gainDb, float frequency, float q, float sampleRate);
/// The high-pass output of a state-variable filter.
BiquadSection designSvfHighpassSection(float frequency, float damping, float sampleRate);
BiquadSection designButterworthLowpassSection(float frequency, float sampleRate);
BiquadSection designButterworthHighpassSection(float frequency, float sampleRate);
/// The Butterworth high-pass without its normalising gain, so a little above 0 dB in the pass band.
BiquadSection designHighpassPoleSection(float frequency, float sampleRate);

/// A section at work, in transposed direct form II, on every lane of a Quad or a StereoDouble. It leaves out the gain,
/// for chains that apply the gains elsewhere: a sample crosses it in one addition.
template <class Lanes>
class MonicSection {
public:
    /// New coefficients keep the state.
    void set(const BiquadSection& section) {
        b1 = section.b1;
        b2 = section.b2;
        a1 = section.a1;
        a2 = section.a2;
    }

    void clearState() { s1 = s2 = {}; }

    Lanes process(Lanes input) {
        const Lanes output = input + s1;
        s1 = b1 * input + s2 - a1 * output;
        s2 = b2 * input - a2 * output;
        return output;
    }

protected:
    Lanes b1, b2, a1, a2;
    Lanes s1, s2;
};

/// The single-precision one, whose two pairs of lanes can also be two different sections.
class MonicBiquad : public MonicSection<Quad> {
public:
    using MonicSection::process, MonicSection::set;

    /// One design for the lower pair of lanes and another for the upper. New coefficients keep the state.
    void set(const BiquadSection& lower, const BiquadSection& upper) {
        b1 = Quad::join(lower.b1, upper.b1);
        b2 = Quad::join(lower.b2, upper.b2);
        a1 = Quad::join(lower.a1, upper.a1);
        a2 = Quad::join(lower.a2, upper.a2);
    }

    struct State {
        Stereo s1, s2;
    };

    /// Exchanges the state of one pair of lanes with `other`.
    void swapState(bool upper, State& other) {
        const State lowerState = {s1, s2}, upperState = {s1.upperPair(), s2.upperPair()};
        s1 = upper ? Quad::join(s1, other.s1) : Quad::join(other.s1, upperState.s1);
        s2 = upper ? Quad::join(s2, other.s2) : Quad::join(other.s2, upperState.s2);
        other = upper ? upperState : lowerState;
    }

    /// Only the lanes in `active` take the step; the others keep their state.
    Quad process(Quad input, Quad::Mask active) {
        const Quad oldS1 = s1, oldS2 = s2, output = process(input);
        s1 = select(active, s1, oldS1);
        s2 = select(active, s2, oldS2);
        return output;
    }
};

/// A section at work with its gain, which is applied at the input.
class Biquad {
public:
    void set(const BiquadSection& section) { set(section, section); }

    /// One design for the lower pair of lanes and another for the upper. New coefficients keep the state.
    void set(const BiquadSection& lower, const BiquadSection& upper) {
        gain = Quad::join(lower.gain, upper.gain);
        monic.set(lower, upper);
    }

    void clearState() { monic.clearState(); }
    Quad process(Quad input) { return monic.process(gain * input); }

private:
    Quad gain = 1.0f;
    MonicBiquad monic;
};
