#pragma once

#include <string_view>

#include "framework/parameter.h"
#include "framework/triangle_oscillator.h"

enum LfoWaveform { kWaveTriangular, kWaveLogarithmic, kWaveRectangular, kWaveExponential, kWaveSinusoidal };

inline constexpr std::string_view kWaveLabels[] = {"Triangular", "Logarithmic", "Rectangular", "Exponential",
                                                   "Sinusoidal"};
constexpr ParameterInfo waveShape() { return list("Wave shape", kWaveLabels); }

/// The oscillator of the tremolo, the auto pan and the phasers. Its owner reads a value of -1..+1, the same on both
/// sides, then advances it. Only `reset` and a new sample rate restart it.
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
    Stereo getSineValue() const { return limited(oscillator.sine()); }

    Stereo getValue() const {
        switch (waveform) {
            case kWaveLogarithmic: return 2 * abs(getSineValue()) - 1;
            case kWaveRectangular: return limited(kEdgeSteepness * oscillator.sine());
            case kWaveExponential: return 1 - 2 * abs(getSineValue());
            case kWaveSinusoidal: return getSineValue();
            default: return oscillator.triangle();
        }
    }

private:
    /// The rectangle is a clipped sine, since upright edges would click.
    static constexpr float kEdgeSteepness = 7;

    static Stereo limited(Stereo value) { return clamp(value, -1.0f, 1.0f); }
    void retune();

    TriangleOscillator oscillator{1, TriangleOscillator::kFalling};
    int waveform = kWaveTriangular;
    float rate = 441;
    float sampleRate = 44100;
};
