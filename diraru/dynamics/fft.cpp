/*
 * Turns real samples into a packed spectrum and back by two routes. Lengths under 32 are summed
 * directly from the definition, while longer ones use tables that the constructor builds and later
 * calls only read. Forward runs the butterflies and then untangles the spectrum; inverse takes the
 * same steps in the opposite order. The butterflies write to `work`, so one object cannot run two
 * transforms at the same time.
 */
#include "diraru/dynamics/fft.h"

#include <algorithm>
#include <array>
#include <bit>

#include "framework/units.h"

// The n samples are taken as n/2 complex ones. Each SSE lane transforms every fourth of those, a last radix-4 pass
// merges the four lanes, and a split then tells the spectra of the even and the odd samples apart.

namespace {
constexpr int kFloatsPerQuad = 8;
/// Anything shorter cannot fill a butterfly in every lane.
constexpr int kShortestFastSize = 4 * kFloatsPerQuad;

using Four = std::array<ComplexQuad, 4>;

/// The points on the unit circle at `first`, `first + step`, ... turns.
ComplexQuad phasors(double first, double step) {
    float pairs[kFloatsPerQuad];
    for (int lane = 0; lane < 4; ++lane) {
        const double angle = 2 * kPi * (first + lane * step);
        pairs[2 * lane] = static_cast<float>(std::cos(angle));
        pairs[2 * lane + 1] = static_cast<float>(std::sin(angle));
    }
    return ComplexQuad::load(pairs);
}

// Each output turns the inputs by a further quarter turn, a factor of i and not -i, since the
// spectrum uses the positive exponent. The inputs come in natural order.
[[gnu::always_inline]] inline Four butterfly(const ComplexQuad& a, const ComplexQuad& b, const ComplexQuad& c,
                                             const ComplexQuad& d) {
    const ComplexQuad evenSum = a + c, even = a - c, oddSum = b + d, odd = b - d;
    return {{evenSum + oddSum,
             {even.re - odd.im, even.im + odd.re},
             evenSum - oddSum,
             {even.re + odd.im, even.im - odd.re}}};
}

ComplexQuad reversed(const ComplexQuad& four) {
    return {four.re.shuffled<3, 2, 1, 0>(), four.im.shuffled<3, 2, 1, 0>()};
}

void conjugate(float* pairs, int floats) {
    for (int index = 0; index < floats; index += 4) {
        (Quad::load(pairs + index) * Quad(1, -1, 1, -1)).store(pairs + index);
    }
}
}  // namespace

CFft::CFft(int length) : size(length) {
    if (size < kShortestFastSize) return;
    work.resize(size / kFloatsPerQuad);
    // Every later pass multiplies the length by 4, so the first takes 2 when the number of quads
    // is an odd power of two: 64 samples make 8 quads, 2 x 4, and 128 make 16, 4 x 4. The tables
    // depend on this value, so it is set before them.
    firstSpan = std::countr_zero(work.size()) % 2 ? 2 : 4;
    makeBitReversal();
    makeTwiddles();
    makeCosines();
}

// Doubles the list for each halving of the offset, which gives bit-reversed order. For 64 samples
// it grows from {0} to {0, 16} and then {0, 16, 8, 24}, counted in floats; for 32 samples it stays
// {0}.
void CFft::makeBitReversal() {
    bitReversalWork = {0};
    for (int offset = size / firstSpan / 2; offset >= kFloatsPerQuad; offset /= 2) {
        for (size_t index = 0, known = bitReversalWork.size(); index < known; ++index) {
            bitReversalWork.push_back(bitReversalWork[index] + offset);
        }
    }
}

void CFft::makeTwiddles() {
    const int quads = size / kFloatsPerQuad;
    const auto twiddles = [](double first, double step) {
        return Twiddles{phasors(first, step), phasors(2 * first, 2 * step), phasors(3 * first, 3 * step)};
    };
    // Holds a run of `span` entries for each later pass, in the order in which transformLanes
    // steps through them. The step of 0 gives all four lanes the same turn, as each is at the same
    // bin of its own transform.
    for (int span = firstSpan; span < quads; span *= 4) {
        for (int bin = 0; bin < span; ++bin) trigTables.lanes.push_back(twiddles(bin / (4.0 * span), 0));
    }
    const double turn = 2.0 / size;
    for (int bin = 0; bin < quads; bin += 4) trigTables.merge.push_back(twiddles(turn * bin, turn));
}

/// The turns of the real split, each with the quarter turn back that divides by i.
void CFft::makeCosines() {
    const double turn = 1.0 / size;
    for (int bin = 1; bin < size / 4; bin += 4) trigTables.split.push_back(phasors(turn * bin - 0.25, turn));
}

void CFft::transform(float* data, int direction) {
    if (size < kShortestFastSize) return transformDirectly(data, direction);

    const auto mixEnds = [&](float scale) {
        const float sum = data[0] + data[1], difference = data[0] - data[1];
        data[0] = scale * sum;
        data[1] = scale * difference;
    };
    if (direction >= 0) {
        butterflies(data);
        realSplit(data);
        mixEnds(1);
    } else {
        // Between two conjugations, the same steps run backwards.
        mixEnds(0.5f);
        // The ends have to be mixed before this: slot 1 holds the real R[n/2] and no imaginary
        // part, so negating it first would exchange the sum and the difference.
        conjugate(data, size);
        realSplit(data);
        butterflies(data);
        conjugate(data, size);
    }
}

/// The transform of the n/2 complex values.
void CFft::butterflies(float* pairs) {
    transformLanes(pairs);
    mergeLanes(pairs);
}

/// Decimation in time. The first pass needs no twiddles, and gathers its inputs in bit-reversed order.
void CFft::transformLanes(const float* pairs) {
    ComplexQuad* const begin = work.data();
    ComplexQuad* end = begin;
    const int stride = size / firstSpan;
    for (int offset : bitReversalWork) {
        const auto input = [&](int index) { return ComplexQuad::load(pairs + offset + index * stride); };
        if (firstSpan == 2) {
            *end++ = input(0) + input(1);
            *end++ = input(0) - input(1);
        } else {
            const Four outputs = butterfly(input(0), input(1), input(2), input(3));
#pragma GCC unroll 4
            for (const ComplexQuad& output : outputs) *end++ = output;
        }
    }

    const Twiddles* twiddles = trigTables.lanes.data();
    for (int span = firstSpan; span < end - begin; twiddles += span, span *= 4) {
        for (ComplexQuad* group = begin; group != end; group += 4 * span) {
            for (int bin = 0; bin < span; ++bin) {
                ComplexQuad* const at = group + bin;
                const auto& [once, twice, thrice] = twiddles[bin];
                // Bit reversal leaves the quarters in the order 0, 2, 1, 3, so the second input
                // lies at 2 * span and the third at span.
                const Four outputs = butterfly(at[0], at[2 * span] * once, at[span] * twice, at[3 * span] * thrice);
#pragma GCC unroll 4
                for (int quarter = 0; quarter < 4; ++quarter) at[quarter * span] = outputs[quarter];
            }
        }
    }
}

void CFft::mergeLanes(float* pairs) const {
    const ComplexQuad* bins = work.data();
    const int stride = size / 4;
    for (const auto& [once, twice, thrice] : trigTables.merge) {
        ComplexQuad a = bins[0], b = bins[1], c = bins[2], d = bins[3];
        // A quad of `work` holds one bin of all four lanes. Transposed, it holds four neighbouring
        // bins of one lane, which lets the butterfly join the lanes.
        _MM_TRANSPOSE4_PS(a.re.lanes, b.re.lanes, c.re.lanes, d.re.lanes);
        _MM_TRANSPOSE4_PS(a.im.lanes, b.im.lanes, c.im.lanes, d.im.lanes);
        const Four outputs = butterfly(a, b * once, c * twice, d * thrice);
#pragma GCC unroll 4
        for (int quarter = 0; quarter < 4; ++quarter) outputs[quarter].store(pairs + quarter * stride);
        bins += 4;
        pairs += kFloatsPerQuad;
    }
}

/// Works inwards from both ends, on every bin but the first; the last step has the middle bin on both sides.
void CFft::realSplit(float* pairs) const {
    float* lower = pairs + 2;
    float* upper = pairs + size - kFloatsPerQuad;
    for (const ComplexQuad& twiddle : trigTables.split) {
        // Both ends are read before either is written, because they share the middle bin in the
        // last step.
        const ComplexQuad bin = ComplexQuad::load(lower), mirror = reversed(ComplexQuad::load(upper));
        const ComplexQuad even = {0.5f * (bin.re + mirror.re), 0.5f * (bin.im - mirror.im)};
        // What remains without `even` is i times the odd spectrum; the twiddle takes out the i and
        // applies the turn of the bin.
        const ComplexQuad odd = (bin - even) * twiddle;
        (even + odd).store(lower);
        reversed({even.re - odd.re, odd.im - even.im}).store(upper);
        lower += kFloatsPerQuad;
        upper -= kFloatsPerQuad;
    }
}

void CFft::transformDirectly(float* data, int direction) const {
    const bool forward = direction >= 0;
    std::array<float, kShortestFastSize> result = {};
    for (int slot = 0; slot < size; ++slot) {
        const int bin = slot == 1 ? size / 2 : slot / 2;
        for (int sample = 0; sample < size; ++sample) {
            const double angle = 2 * kPi * bin * sample / size;
            const double weight = slot > 1 && slot % 2 ? std::sin(angle) : std::cos(angle);
            if (forward) {
                result[slot] += weight * data[sample];
            } else {
                // The two end bins count half, as in the fast route. Four samples of 1 give 4 in
                // slot 0 going forward, and come back as 4 * 0.5 = 2, which is n/2 times the
                // input.
                result[sample] += weight * data[slot] * (slot > 1 ? 1 : 0.5);
            }
        }
    }
    std::copy_n(result.begin(), size, data);
}
