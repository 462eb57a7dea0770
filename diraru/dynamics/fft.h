#pragma once

#include <vector>

#include "framework/simd.h"

/// Four complex numbers.
struct ComplexQuad {
    Quad re, im;

    /// From and to eight floats in which real and imaginary parts alternate.
    static ComplexQuad load(const float* pairs) {
        const __m128 first = _mm_loadu_ps(pairs), second = _mm_loadu_ps(pairs + 4);
        return {_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)),
                _mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1))};
    }
    void store(float* pairs) const {
        _mm_storeu_ps(pairs, _mm_unpacklo_ps(re.lanes, im.lanes));
        _mm_storeu_ps(pairs + 4, _mm_unpackhi_ps(re.lanes, im.lanes));
    }

    Quad power() const { return re * re + im * im; }

    friend ComplexQuad operator+(const ComplexQuad& a, const ComplexQuad& b) { return {a.re + b.re, a.im + b.im}; }
    friend ComplexQuad operator-(const ComplexQuad& a, const ComplexQuad& b) { return {a.re - b.re, a.im - b.im}; }
    friend ComplexQuad operator*(const ComplexQuad& a, const ComplexQuad& b) {
        return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
    }
};

/// Applies a window to a frame whose length is a multiple of 4.
inline void applyWindow(const float* samples, const std::vector<float>& window, float* frame) {
    const float* const weights = window.data();
    for (size_t index = 0, length = window.size(); index < length; index += 4) {
        (Quad::load(samples + index) * Quad::load(weights + index)).store(frame + index);
    }
}

/// The discrete Fourier transform of n real samples, in place.
///
/// The spectrum is packed as R[0], R[n/2], R[1], I[1], R[2], I[2], ..., where R[k] sums x[j] cos(2 pi j k / n) and
/// I[k] sums x[j] sin(2 pi j k / n): the opposite sign to the usual imaginary part. Neither direction is scaled, so
/// there and back multiplies by n/2.
class CFft {
public:
    static constexpr int kForward = 1, kInverse = -1;

    /// A power of two, at least 4.
    explicit CFft(int length);

    /// Forward for a direction of 0 or more.
    void transform(float* data, int direction);

private:
    /// The turns of the second, third and fourth input of a radix-4 butterfly.
    struct Twiddles {
        ComplexQuad once, twice, thrice;
    };

    void makeBitReversal();
    void makeTwiddles();
    void makeCosines();

    void butterflies(float* pairs);
    void transformLanes(const float* pairs);
    void mergeLanes(float* pairs) const;
    void realSplit(float* pairs) const;
    void transformDirectly(float* data, int direction) const;

    int size;
    std::vector<ComplexQuad> work;
    int firstSpan = 1;                 ///< The length of the transforms that the first pass leaves in `work`.
    std::vector<int> bitReversalWork;  ///< Where each of those finds its first input.
    struct {
        std::vector<Twiddles> lanes, merge;
        std::vector<ComplexQuad> split;
    } trigTables;
};
