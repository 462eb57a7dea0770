#pragma once

// Functions that pedals need for every sample, four at a time and about as exact as a float. The library's own are x87
// routines on 32-bit Windows, and cost more than a whole pedal.

#include <numbers>
#include <type_traits>

#include "framework/simd.h"

/// c0 + c1 x + c2 x^2 + ..., by Horner's rule.
template <class Lanes, class... Higher>
constexpr Lanes polynomial(Lanes x, std::type_identity_t<Lanes> c0, Higher... higher) {
    if constexpr (sizeof...(higher) == 0) {
        return c0;
    } else {
        return c0 + x * polynomial(x, higher...);
    }
}

/// For magnitudes below 2^31.
inline Quad nearestInteger(Quad x) { return _mm_cvtepi32_ps(_mm_cvtps_epi32(x.lanes)); }
inline StereoDouble nearestInteger(StereoDouble x) { return _mm_cvtepi32_pd(_mm_cvtpd_epi32(x.lanes)); }

namespace float_bits {
inline constexpr int kMantissaBits = 23, kExponentBias = 127;

struct Split {
    Quad octaves;
    Quad mantissa;  ///< Within half an octave of 1, where the series of the logarithm converges fast.
};

inline Split split(Quad x) {
    const __m128i bits = _mm_castps_si128(x.lanes);
    const __m128i lowestMantissa = _mm_castps_si128(_mm_set1_ps(std::numbers::sqrt2_v<float> / 2));
    const __m128i octaves = _mm_srai_epi32(_mm_sub_epi32(bits, lowestMantissa), kMantissaBits);
    return {_mm_cvtepi32_ps(octaves), _mm_castsi128_ps(_mm_sub_epi32(bits, _mm_slli_epi32(octaves, kMantissaBits)))};
}

/// For whole numbers from -127, which gives 0, to 127.
inline Quad powerOfTwo(Quad octaves) {
    return _mm_castsi128_ps(_mm_slli_epi32(_mm_cvtps_epi32((octaves + kExponentBias).lanes), kMantissaBits));
}
}  // namespace float_bits

/// For positive numbers. Exactly 0 at 1, and keeps its relative precision near there.
/// `shift` is a whole number of octaves, added to the result at no cost in precision.
inline Quad fastLog2(Quad x, float shift = 0) {
    constexpr float kScale = 2 * std::numbers::log2e;
    const auto [octaves, mantissa] = float_bits::split(x);
    const Quad ratio = (mantissa - 1) / (mantissa + 1);
    return octaves + shift + ratio * polynomial(ratio * ratio, kScale, kScale / 3, kScale / 5, kScale / 7);
}

/// Exact at whole numbers, and 0 for NaN and where a float would be denormal.
/// `shift` is a whole number of octaves, added to x at no cost in precision.
inline Quad fastExp2(Quad x, float shift = 0) {
    const Quad limited = clamp(x, -float_bits::kExponentBias - shift, float_bits::kExponentBias - shift);
    const Quad octaves = nearestInteger(limited), rest = (limited - octaves) * std::numbers::ln2_v<float>;
    return float_bits::powerOfTwo(octaves + shift) *
           polynomial(rest, 1, 1, 1.0f / 2, 1.0f / 6, 1.0f / 24, 1.0f / 120, 1.0f / 720);
}

/// The same two series in double precision, so that the result is nearly always the nearest float. For a positive
/// base, and a result within 38 decades of 1.
inline Quad exactPow(Quad base, double exponent) {
    const auto lowerPair = [exponent](Quad baseOctaves, Quad baseMantissa) {
        const StereoDouble mantissa(baseMantissa), ratio = (mantissa - 1) / (mantissa + 1);
        const StereoDouble series = polynomial(ratio * ratio, 2, 2.0 / 3, 2.0 / 5, 2.0 / 7, 2.0 / 9, 2.0 / 11);
        const StereoDouble logarithm = exponent * (StereoDouble(baseOctaves) + std::numbers::log2e * ratio * series);
        const StereoDouble octaves = nearestInteger(logarithm), rest = (logarithm - octaves) * std::numbers::ln2;
        const StereoDouble power = polynomial(rest, 1, 1, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720, 1.0 / 5040,
                                              1.0 / 40320, 1.0 / 362880);
        return float_bits::powerOfTwo(octaves.narrowed()) * power.narrowed();
    };
    const auto [octaves, mantissa] = float_bits::split(base);
    return Quad::join(lowerPair(octaves, mantissa), lowerPair(octaves.upperPair(), mantissa.upperPair()));
}

/// For angles up to a quarter of pi.
inline Quad fastTan(Quad x) {
    return x * polynomial(x * x, 1, 0.3333314f, 0.1333924f, 0.05337406f, 0.02456509f, 0.002900525f, 0.009516809f);
}

/// For angles up to half of pi.
inline Quad fastCos(Quad x) {
    return polynomial(x * x, 1, -0.5f, 0.04166664f, -0.0013888397f, 0.0000247609f, -2.605e-7f);
}
