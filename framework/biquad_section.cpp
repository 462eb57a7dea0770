/*
 * Works out second-order filter coefficients in double precision and passes them all through
 * `stableSection`, directly or by way of `sectionOf`, so a caller gets a finite, stable filter or
 * a pass-through. The three Butterworth designs share one denominator and differ in numerator or
 * gain. No state is kept between calls.
 */
#include "framework/biquad_section.h"

#include "framework/units.h"

namespace {
/// The denominator of a second-order Butterworth filter, and the factor that was divided out of it.
struct ButterworthPoles {
    double scale, a1, a2;
};

// With `warped` at 1, the scale is 3.414, a1 is 0 and a2 is 0.586 / 3.414 = 0.172.
ButterworthPoles butterworthPoles(double warped) {
    const double scale = 1 + kSqrt2 * warped + warped * warped;
    return {scale, 2 * (warped * warped - 1) / scale, (1 - kSqrt2 * warped + warped * warped) / scale};
}
}  // namespace

bool hasStablePoles(double a1, double a2) { return a2 < 1 && std::abs(a1) < 1 + a2; }

BiquadSection stableSection(double gain, double b1, double b2, double a1, double a2) {
    const BiquadSection section = {static_cast<float>(gain), static_cast<float>(b1), static_cast<float>(b2),
                                   static_cast<float>(a1), static_cast<float>(a2)};
    // Only the numerator needs this check, as an infinite or NaN a1 or a2 fails the stability
    // test. That test takes the rounded floats, because rounding can move a pole onto the unit
    // circle.
    const bool finite = std::isfinite(section.gain) && std::isfinite(section.b1) && std::isfinite(section.b2);
    return finite && hasStablePoles(section.a1, section.a2) ? section : BiquadSection{};
}

BiquadSection sectionOf(const Quadratic& zeros, const Quadratic& poles) {
    return stableSection(zeros[0] / poles[0], zeros[1] / zeros[0], zeros[2] / zeros[0], poles[1] / poles[0],
                         poles[2] / poles[0]);
}

BiquadSection designPeakSection(float gainDb, float frequency, float q, float sampleRate) {
    const double warped = prewarp(frequency, sampleRate), squared = warped * warped;
    const auto resonance = [squared](double width) {
        return Quadratic{1 + width + squared, 2 * (squared - 1), 1 - width + squared};
    };
    // The two differ only in width, so their ratio is 1 at 0 Hz and at half the sample rate. At 0
    // dB they are equal and the section is flat.
    const Quadratic narrow = resonance(warped / q), wide = resonance(warped / q * dbToGain(std::abs(gainDb)));
    return gainDb > 0 ? sectionOf(wide, narrow) : sectionOf(narrow, wide);
}

BiquadSection designSvfHighpassSection(float frequency, float damping, float sampleRate) {
    const double tuning = 2 * std::sin(kPi * frequency / sampleRate);
    const double decay = 1 - 2 * damping * tuning;
    // With tuning 0.1 and damping 0.5, decay is 0.9 and a1 is -1.89, just inside the stability
    // limit of 1.9. Zero damping makes a2 equal 1, which ends as pass-through.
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
    // Without 1 / scale the gain at half the sample rate is `scale` itself: 1.014, or 0.12 dB, for
    // `warped` at 0.01.
    return stableSection(1, -2, 1, poles.a1, poles.a2);
}
