#pragma once

#include "diraru/dynamics/gain_smoother.h"
#include "framework/units.h"

/// Glides to 1 while the smoothed power of a signal reaches a threshold, and to almost 0 while it does not.
class LevelGate {
public:
    /// The least power that counts, and the gain of the closed gate.
    static constexpr float kFloor = 1e-7f;

    void setThreshold(float decibels) {
        const float level = dbToGain(decibels);
        threshold = level * level;
    }

    void setCoefficients(float detector, float attack, float release) {
        detectorCoefficient = detector;
        smoother.setCoefficients(attack, release);
    }

    void close() {
        smoothedPower = 0;
        smoother.restartAt(0);
    }

    float follow(float power) {
        smoothedPower = smoothedPower * (1 - detectorCoefficient) + detectorCoefficient * power;
        return smoother.follow(smoothedPower < threshold ? kFloor : 1);
    }

    float getGain() const { return smoother.getGain(); }

private:
    float threshold = 0, detectorCoefficient = 0;
    float smoothedPower = 0;
    GainSmoother smoother;
};
