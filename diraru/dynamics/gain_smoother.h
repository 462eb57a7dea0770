#pragma once

/// The one-pole coefficient that covers 10 to 90 % of a step, or 2.2 time constants, in a time of many frames.
inline double smoothingCoefficient(double milliseconds, double sampleRate) { return 2200 / sampleRate / milliseconds; }

/// The shortest attack: a time of 0 would make the coefficient infinite.
inline constexpr float kShortestAttackMs = 0.5f;

/// Glides towards a target gain, at a speed chosen by the way the *target* last moved, wherever the gain is.
class GainSmoother {
public:
    /// The first applies until the target falls.
    void setCoefficients(float afterRise, float afterFall) {
        coefficient = rising = afterRise;
        falling = afterFall;
    }

    void restartAt(float initialGain) {
        gain = initialGain;
        previousTarget = 0;
    }

    float follow(float target) {
        const float change = target - previousTarget;
        if (change > kLeastChange) coefficient = rising;
        if (change < -kLeastChange) coefficient = falling;
        previousTarget = target;
        return gain = gain * (1 - coefficient) + coefficient * target;
    }

    float getGain() const { return gain; }

private:
    static constexpr float kLeastChange = 1e-6f;

    float rising = 0, falling = 0, coefficient = 0;
    float previousTarget = 0, gain = 0;
};
