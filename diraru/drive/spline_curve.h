#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "framework/simd.h"

/// A point that a curve passes through. Where no slope is given, the smoothest one is chosen.
struct Knot {
    double x, y;
    std::optional<double> slope = {};
};

/// A monotone cubic spline, tabulated at compile time in segments of equal width, with a constant rail on either side.
/// Every knot must lie on a boundary between segments.
template <int Segments>
class SplineCurve {
public:
    template <size_t Count>
    consteval SplineCurve(const std::array<Knot, Count>& knots, float lowRail, float highRail)
        : width((knots.back().x - knots.front().x) / Segments), start(knots.front().x - width) {
        const std::array slopes = slopesOf(knots);
        table.front().c0 = lowRail;
        table.back().c0 = highRail;
        for (size_t segment = 1, left = 0; segment <= Segments; ++segment) {
            if (start + segment * width >= knots[left + 1].x) ++left;
            table[segment] = hermite(knots[left], knots[left + 1], slopes[left], slopes[left + 1]);
        }
    }

    /// The rails are the values at the ends.
    template <size_t Count>
    consteval explicit SplineCurve(const std::array<Knot, Count>& knots)
        : SplineCurve(knots, knots.front().y, knots.back().y) {}

    /// Whatever the input is, infinite or not a number, it stays inside the table.
    Stereo operator()(Stereo input) const {
        const Stereo limited = clamp(input, start, start + (Segments + 1) * width);
        const __m128i index = _mm_cvttps_epi32(((limited - start) * (1 / width)).lanes);
        const Quad left = Quad::load(&table[_mm_cvtsi128_si32(index)].c3);
        const Quad right = Quad::load(&table[_mm_extract_epi16(index, 2)].c3);

        // (c3 x^2 + c1) in the lower pair and (c2 x^2 + c0) in the upper.
        const Quad square = Quad::join(limited, limited) * Quad::join(limited, limited);
        const Quad halves =
            Quad(_mm_unpacklo_ps(left.lanes, right.lanes)) * square + _mm_unpackhi_ps(left.lanes, right.lanes);
        return halves * limited + halves.upperPair();
    }

private:
    /// In the input itself, not in the distance from a knot, so that a quiet signal keeps all its digits.
    struct alignas(16) Cubic {
        float c3 = 0, c2 = 0, c1 = 0, c0 = 0;
    };

    static consteval double secant(const Knot& left, const Knot& right) {
        return (right.y - left.y) / (right.x - left.x);
    }

    /// A cubic between two knots is monotone while neither slope opposes its secant or exceeds three times it.
    static consteval double monotone(double slope, double secant) {
        return std::clamp(slope, std::min(3 * secant, 0.0), std::max(3 * secant, 0.0));
    }

    /// The slopes of the natural spline, found by relaxation so that each can be kept monotone on the way.
    template <size_t Count>
    static consteval std::array<double, Count> slopesOf(const std::array<Knot, Count>& knots) {
        constexpr int kSweeps = 30;  // Each at least halves the error.
        std::array<double, Count> slopes = {};
        for (int sweep = 0; sweep < kSweeps; ++sweep) {
            for (size_t i = 0; i < Count; ++i) {
                double pull = 0, stiffness = 0;
                for (size_t neighbour : {i - 1, i + 1}) {
                    if (neighbour >= Count) continue;
                    const double nearness = 1 / (knots[std::max(i, neighbour)].x - knots[std::min(i, neighbour)].x);
                    pull += nearness * (3 * secant(knots[i], knots[neighbour]) - slopes[neighbour]);
                    stiffness += 2 * nearness;
                }
                double slope = pull / stiffness;
                for (size_t neighbour : {i - 1, i + 1}) {
                    if (neighbour < Count) slope = monotone(slope, secant(knots[i], knots[neighbour]));
                }
                slopes[i] = knots[i].slope.value_or(slope);
            }
        }
        return slopes;
    }

    static consteval Cubic hermite(const Knot& left, const Knot& right, double leftSlope, double rightSlope) {
        const double span = right.x - left.x, rise = secant(left, right), x = left.x;
        const double cubic = (leftSlope + rightSlope - 2 * rise) / (span * span);
        const double square = (3 * rise - 2 * leftSlope - rightSlope) / span;
        return {static_cast<float>(cubic), static_cast<float>(square - 3 * cubic * x),
                static_cast<float>(leftSlope - (2 * square - 3 * cubic * x) * x),
                static_cast<float>(left.y - (leftSlope - (square - cubic * x) * x) * x)};
    }

    float width, start;  ///< The low rail takes up one segment's width from `start`.
    std::array<Cubic, Segments + 2> table = {};
};
