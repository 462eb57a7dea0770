#include "framework/biquad_section.h"

#include "framework/units.h"

namespace {
/// The denominator of a second-order Butterworth filter, and the factor that was divided out of it.
struct ButterworthPoles {
    double scale, a1, a2;
};

ButterworthPoles butterworthPoles(double warped) {
    const double scale = 1 + kSqrt2 * warped + warped * warped;
    return {scale, 2 * (warped * warped - 1) / scale, (1 - kSqrt2 * warped + warped * warped) / scale};
}
}  // namespace

BiquadSection stableSection(double gain, double b1, double b2, double a1, double a2) {
    const BiquadSection section = {static_cast<float>(gain), static_cast<float>(b1), static_cast<float>(b2),
                                   static_cast<float>(a1), static_cast<float>(a2)};
    const bool finite = std::isfinite(section.gain) && std::isfinite(section.b1) && std::isfinite(section.b2);
    const bool stable = section.a2 < 1 && std::abs(section.a1) < 1.0 + section.a2;
    return finite && stable ? section : BiquadSection{};
}

BiquadSection designPeakSection(float gainDb, float frequency, float q, float sampleRate) {
    const double warped = prewarp(frequency, sampleRate);
    const double squared = warped * warped;
    const double narrow = warped / q, wide = narrow * dbToGain(std::abs(gainDb));
    const double zeroWidth = gainDb > 0 ? wide : narrow, poleWidth = gainDb > 0 ? narrow : wide;
    const double zeros = 1 + zeroWidth + squared, poles = 1 + poleWidth + squared;
    return stableSection(zeros / poles, 2 * (squared - 1) / zeros, (1 - zeroWidth + squared) / zeros,
                         2 * (squared - 1) / poles, (1 - poleWidth + squared) / poles);
}

BiquadSection designSvfHighpassSection(float frequency, float damping, float sampleRate) {
    const double tuning = 2 * std::sin(kPi * frequency / sampleRate);
    const double decay = 1 - 2 * damping * tuning;
    return stableSection(1, -2, 1, tuning * tuning - decay - 1, decay);
}

BiquadSection designButterworthLowpassSection(float frequency, float sampleRate) {
    const double warped = prewarp(frequency, sampleRate);
    const auto [scale, a1, a2] = butterworthPoles(warped);
    return stableSection(warped * warped / scale, 2, 1, a1, a2);
}

BiquadSection designButterworthHighpassSection(float frequency, float sampleRate) {
    const auto [scale, a1, a2] = butterworthPoles(prewarp(frequency, sampleRate));
    return stableSection(1 / scale, -2, 1, a1, a2);
}

BiquadSection designHighpassPoleSection(float frequency, float sampleRate) {
    const ButterworthPoles poles = butterworthPoles(prewarp(frequency, sampleRate));
    return stableSection(1, -2, 1, poles.a1, poles.a2);
}
