#pragma once

#include <cmath>
#include <string_view>

#include "diraru/modulation/triangle_oscillator.h"
#include "framework/parameter.h"
#include "framework/simd.h"

enum LfoWaveform { kWaveTriangular, kWaveLogarithmic, kWaveRectangular, kWaveExponential, kWaveSinusoidal };

inline constexpr std::string_view kWaveLabels[] = {"Triangular", "Logarithmic", "Rectangular", "Exponential",
                                                   "Sinusoidal"};
constexpr ParameterInfo waveShape() { return list("Wave shape", kWaveLabels); }

/// The oscillator of the tremolo, the auto pan and the phasers. Its owner reads a value of -1..+1, then advances it.
/// Only `reset` and a new sample rate restart it.
class CLfo {
public:
    CLfo() { retune(); }

    void reset() { oscillator.restart(); }

    void setSampleRate(float hertz);
    /// 0 stops the oscillator where it is. A negative rate, or one from half the sample rate up, is ignored.
    void setRate(float hertz);
    void setRateBpm(float cyclesPerMinute) { setRate(cyclesPerMinute / 60); }
    void setWaveform(int newWaveform);

    void advance() { oscillator.advance(); }

    /// Limited, because an oscillator that turned round during a standstill sums on towards 2.
    float getSineValue() const { return limited(oscillator.sine()); }

    float getValue() const {
        switch (waveform) {
            case kWaveLogarithmic: return 2 * std::abs(getSineValue()) - 1;
            case kWaveRectangular: return limited(kEdgeSteepness * oscillator.sine());
            case kWaveExponential: return 1 - 2 * std::abs(getSineValue());
            case kWaveSinusoidal: return getSineValue();
            default: return oscillator.triangle();
        }
    }

private:
    /// The rectangle is a clipped sine, since upright edges would click.
    static constexpr float kEdgeSteepness = 7;

    static float limited(float value) { return clamp(Quad(value), -1.0f, 1.0f).left(); }
    void retune();

    TriangleOscillator oscillator{1, TriangleOscillator::kFalling};
    int waveform = kWaveTriangular;
    float rate = 441;
    float sampleRate = 44100;
};
