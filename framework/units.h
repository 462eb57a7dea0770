#pragma once

#include <cmath>
#include <numbers>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kSqrt2 = std::numbers::sqrt2;

inline double dbToGain(double decibels) { return std::pow(10.0, decibels / 20); }
inline double gainToDb(double gain) { return 20 * std::log10(gain); }

/// The bilinear transform's image of a frequency.
inline double prewarp(double frequency, double sampleRate) { return std::tan(kPi * frequency / sampleRate); }
