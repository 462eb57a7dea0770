#pragma once

// Test signals, and ways to measure what comes back.

#include <span>

#include "framework/units.h"
#include "tools/audio.h"

inline constexpr double kTestRate = 48000;

Samples sine(double frequency, double amplitude, int frames, double sampleRate = kTestRate);
/// One sample of `amplitude`, then silence.
Samples impulse(int frames, float amplitude = 1);
/// Uniform, and the same for the same seed.
Samples noise(double amplitude, int frames, unsigned seed = 1);

double peak(std::span<const float> samples);
double rms(std::span<const float> samples);
bool isFinite(const Audio& audio);
/// The part of a signal in which a filter has settled.
inline std::span<const float> secondHalf(const Samples& samples) {
    return std::span(samples).subspan(samples.size() / 2);
}

/// The amplitude of the sine at one frequency, through a Hann window.
double amplitudeAt(std::span<const float> samples, double frequency, double sampleRate = kTestRate);
/// The gain in dB, at one frequency, of the linear system with this impulse response.
double responseDb(std::span<const float> impulseResponse, double frequency, double sampleRate = kTestRate);
/// How far below `reference` the difference between the two lies, in dB.
double cancellationDb(const Audio& audio, const Audio& reference);
