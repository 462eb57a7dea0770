#pragma once

#include <array>
#include <tuple>

#include "framework/fast_math.h"

/// The coefficients are in rising powers, from the first.
template <class Number, size_t Degree>
Quad polynomialThroughOrigin(Quad x, const std::array<Number, Degree>& coefficients) {
    return x * std::apply([x](const auto&... each) { return polynomial(x, each...); }, coefficients);
}

/// A triode's transfer curve, which holds its value beyond cut-off and saturation.
template <size_t Degree>
struct TubeCurve {
    float cutOff, saturation;
    std::array<float, Degree> coefficients;

    Quad operator()(Quad grid) const { return polynomialThroughOrigin(clamp(grid, cutOff, saturation), coefficients); }
};
