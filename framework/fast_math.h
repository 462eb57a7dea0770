#pragma once

// Functions that pedals need for every sample, four at a time and about as exact as a float. The library's own are x87
// routines on 32-bit Windows, and cost more than a whole pedal.

#include <numbers>

#include "framework/simd.h"

/// c0 + c1 x + c2 x^2 + ..., by Horner's rule.
template <class... Higher>
Quad polynomial(Quad x, Quad c0, Higher... higher) {
    if constexpr (sizeof...(higher) == 0) {
        return c0;
    } else {
        return c0 + x * polynomial(x, higher...);
    }
}

/// For magnitudes below 2^31.
inline Quad nearestInteger(Quad x) { return _mm_cvtepi32_ps(_mm_cvtps_epi32(x.lanes)); }

inline constexpr int kFloatMantissaBits = 23, kFloatExponentBias = 127;

/// For positive numbers. Exactly 0 at 1, and keeps its relative precision near there.
inline Quad fastLog2(Quad x) {
    // Split into a power of two and a mantissa within half an octave of 1, where the series of artanh converges fast.
    const __m128i bits = _mm_castps_si128(x.lanes);
    const __m128i lowestMantissa = _mm_castps_si128(_mm_set1_ps(std::numbers::sqrt2_v<float> / 2));
    const __m128i octaves = _mm_srai_epi32(_mm_sub_epi32(bits, lowestMantissa), kFloatMantissaBits);
    const Quad mantissa = _mm_castsi128_ps(_mm_sub_epi32(bits, _mm_slli_epi32(octaves, kFloatMantissaBits)));
    const Quad ratio = (mantissa - 1) / (mantissa + 1);
    constexpr float kScale = 2 * std::numbers::log2e;
    const Quad series = polynomial(ratio * ratio, kScale, kScale / 3, kScale / 5, kScale / 7);
    return Quad(_mm_cvtepi32_ps(octaves)) + ratio * series;
}

/// Exact at whole numbers, and 0 for NaN and where a float would be denormal.
inline Quad fastExp2(Quad x) {
    const Quad limited = clamp(x, -kFloatExponentBias, kFloatExponentBias);
    const __m128i octaves = _mm_cvtps_epi32(limited.lanes);
    const __m128i exponent = _mm_add_epi32(octaves, _mm_set1_epi32(kFloatExponentBias));
    const Quad power = _mm_castsi128_ps(_mm_slli_epi32(exponent, kFloatMantissaBits));
    const Quad rest = (limited - Quad(_mm_cvtepi32_ps(octaves))) * std::numbers::ln2_v<float>;
    return power * polynomial(rest, 1, 1, 1.0f / 2, 1.0f / 6, 1.0f / 24, 1.0f / 120, 1.0f / 720);
}

/// For angles up to a quarter of pi.
inline Quad fastTan(Quad x) {
    return x * polynomial(x * x, 1, 0.3333314f, 0.1333924f, 0.05337406f, 0.02456509f, 0.002900525f, 0.009516809f);
}

/// For angles up to half of pi.
inline Quad fastCos(Quad x) {
    return polynomial(x * x, 1, -0.5f, 0.04166664f, -0.0013888397f, 0.0000247609f, -2.605e-7f);
}
