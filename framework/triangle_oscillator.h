#pragma once

#include "framework/simd.h"

/// In each lane a triangle between -1 and +1, and its running sum: a sine made of parabolas, a quarter period behind.
///
/// Both are single-precision sums. At slow rates their rounding sets the period and lets the sine pass 1 a little, so
/// an exact phase accumulator would drift away from this one and not sound the same.
class TriangleOscillator {
public:
    static constexpr float kFalling = -1, kRising = 1;

    TriangleOscillator(Quad start, Quad direction) : triangleValue(start), increment(direction) {}

    /// Carries on from where it is, in the same direction. After a standstill it rises.
    void setFrequency(double hertz, double sampleRate) {
        step = static_cast<float>(4 * hertz / sampleRate);
        increment = select(increment < 0.0f, -step, step);
        sineGain = 2 * step;
    }

    /// Back to the top of the triangle, falling.
    void restart() {
        triangleValue = 1.0f;
        turn();
    }

    void advance() {
        triangleValue += increment;
        sineValue += sineGain * triangleValue;
        if (any(atExtreme())) [[unlikely]] {
            turn();
        }
    }

    Quad triangle() const { return triangleValue; }
    Quad sine() const { return sineValue; }

private:
    Quad::Mask atExtreme() const { return abs(triangleValue) >= 1.0f; }

    /// Clearing the sum at every turn keeps it from drifting.
    void turn() {
        const Quad::Mask turning = atExtreme();
        triangleValue = clamp(triangleValue, -1.0f, 1.0f);
        sineValue = select(turning, 0.0f, sineValue);
        increment = select(turning, -triangleValue * step, increment);
    }

    Quad triangleValue, sineValue;
    Quad increment, step, sineGain;
};
