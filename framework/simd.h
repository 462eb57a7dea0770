#pragma once

#include <emmintrin.h>

/// Four floats in one SSE register, with the arithmetic of a float. A float converts by filling every lane.
struct Quad {
    __m128 lanes;

    Quad() : lanes(_mm_setzero_ps()) {}
    Quad(__m128 all) : lanes(all) {}
    Quad(float each) : lanes(_mm_set1_ps(each)) {}
    Quad(float left, float right) : lanes(_mm_setr_ps(left, right, 0, 0)) {}
    Quad(float a, float b, float c, float d) : lanes(_mm_setr_ps(a, b, c, d)) {}

    static Quad load(const float* four) { return _mm_loadu_ps(four); }
    static Quad loadPair(const float* two) {
        return _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(two));
    }
    void store(float* four) const { _mm_storeu_ps(four, lanes); }

    template <int A, int B, int C, int D>
    Quad shuffled() const {
        return _mm_shuffle_ps(lanes, lanes, _MM_SHUFFLE(D, C, B, A));
    }

    float left() const { return _mm_cvtss_f32(lanes); }
    float right() const { return shuffled<1, 1, 1, 1>().left(); }
    Quad swapped() const { return shuffled<1, 0, 3, 2>(); }

    /// Two stereo pairs can travel in one register.
    static Quad join(Quad lowerPair, Quad upperPair) { return _mm_movelh_ps(lowerPair.lanes, upperPair.lanes); }
    Quad upperPair() const { return _mm_movehl_ps(lanes, lanes); }

    friend Quad operator+(Quad a, Quad b) { return _mm_add_ps(a.lanes, b.lanes); }
    friend Quad operator-(Quad a, Quad b) { return _mm_sub_ps(a.lanes, b.lanes); }
    friend Quad operator*(Quad a, Quad b) { return _mm_mul_ps(a.lanes, b.lanes); }
    friend Quad operator/(Quad a, Quad b) { return _mm_div_ps(a.lanes, b.lanes); }
    friend Quad operator-(Quad a) { return _mm_xor_ps(a.lanes, _mm_set1_ps(-0.0f)); }
    Quad& operator+=(Quad other) { return *this = *this + other; }
    Quad& operator-=(Quad other) { return *this = *this - other; }
    Quad& operator*=(Quad other) { return *this = *this * other; }

    friend Quad abs(Quad a) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), a.lanes); }
    friend Quad sqrt(Quad a) { return _mm_sqrt_ps(a.lanes); }
    /// min and max give `b` where either is NaN, so clamp turns NaN into `low`: its result is safe as an index.
    friend Quad min(Quad a, Quad b) { return _mm_min_ps(a.lanes, b.lanes); }
    friend Quad max(Quad a, Quad b) { return _mm_max_ps(a.lanes, b.lanes); }
    friend Quad clamp(Quad a, Quad low, Quad high) { return min(max(a, low), high); }

    /// What a comparison gives: all bits set in the lanes where it holds.
    struct Mask {
        __m128 bits;
    };
    friend Mask operator<(Quad a, Quad b) { return {_mm_cmplt_ps(a.lanes, b.lanes)}; }
    friend Mask operator<=(Quad a, Quad b) { return {_mm_cmple_ps(a.lanes, b.lanes)}; }
    friend Mask operator>(Quad a, Quad b) { return b < a; }
    friend Mask operator>=(Quad a, Quad b) { return b <= a; }
    friend Mask equal(Quad a, Quad b) { return {_mm_cmpeq_ps(a.lanes, b.lanes)}; }
};

inline bool any(Quad::Mask condition) { return _mm_movemask_ps(condition.bits) != 0; }

inline Quad select(Quad::Mask condition, Quad whereTrue, Quad whereFalse) {
    return _mm_or_ps(_mm_and_ps(condition.bits, whereTrue.lanes), _mm_andnot_ps(condition.bits, whereFalse.lanes));
}

/// Puts a tiny constant in the place of samples that are exactly 0.
inline Quad replaceZero(Quad samples, float tiny) { return select(equal(samples, 0.0f), tiny, samples); }

/// A left and a right sample in the two lower lanes; the upper two mean nothing.
using Stereo = Quad;

/// A left and a right sample in double precision, for networks whose poles are too close to 1 for floats.
struct StereoDouble {
    __m128d lanes;

    StereoDouble() : lanes(_mm_setzero_pd()) {}
    StereoDouble(__m128d both) : lanes(both) {}
    StereoDouble(double each) : lanes(_mm_set1_pd(each)) {}
    explicit StereoDouble(Stereo pair) : lanes(_mm_cvtps_pd(pair.lanes)) {}

    Stereo narrowed() const { return _mm_cvtpd_ps(lanes); }

    friend StereoDouble operator+(StereoDouble a, StereoDouble b) { return _mm_add_pd(a.lanes, b.lanes); }
    friend StereoDouble operator-(StereoDouble a, StereoDouble b) { return _mm_sub_pd(a.lanes, b.lanes); }
    friend StereoDouble operator*(StereoDouble a, StereoDouble b) { return _mm_mul_pd(a.lanes, b.lanes); }
    friend StereoDouble operator/(StereoDouble a, StereoDouble b) { return _mm_div_pd(a.lanes, b.lanes); }
};
