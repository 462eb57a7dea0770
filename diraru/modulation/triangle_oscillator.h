#pragma once

/// A triangle between -1 and +1, and its running sum: a sine made of parabolas, a quarter of a period behind.
///
/// Both are single-precision sums. At slow rates their rounding sets the period and lets the sine pass 1 a little, so
/// an exact phase accumulator would drift away from this one and not sound the same.
class TriangleOscillator {
public:
    enum Direction { kFalling = -1, kRising = 1 };

    TriangleOscillator(float start, Direction direction) : triangleValue(start), increment(direction) {}

    /// Carries on from where it is, in the same direction. After a standstill it rises.
    void setFrequency(double hertz, double sampleRate) {
        step = static_cast<float>(4 * hertz / sampleRate);
        increment = increment < 0 ? -step : step;
        sineGain = 2 * step;
    }

    /// Back to the top of the triangle, falling.
    void restart() { turnAt(1); }

    void advance() {
        triangleValue += increment;
        sineValue += sineGain * triangleValue;
        if (triangleValue >= 1) [[unlikely]] {
            turnAt(1);
        } else if (triangleValue <= -1) [[unlikely]] {
            turnAt(-1);
        }
    }

    float triangle() const { return triangleValue; }
    float sine() const { return sineValue; }

private:
    /// Clearing the sum at every turn keeps it from drifting.
    void turnAt(float extreme) {
        triangleValue = extreme;
        sineValue = 0;
        increment = -extreme * step;
    }

    float triangleValue;
    float sineValue = 0;
    float increment;
    float step = 0;
    float sineGain = 0;
};
