#pragma once

#include <array>
#include <tuple>

#include "framework/fast_math.h"

/// The coefficients are in rising powers, from the first.
template <class Lanes, class Number, size_t Degree>
constexpr Lanes polynomialThroughOrigin(Lanes x, const std::array<Number, Degree>& coefficients) {
    return x * std::apply([x](const auto&... each) { return polynomial(x, each...); }, coefficients);
}

/// Where a triode leaves its polynomial, and the value that it holds beyond.
struct TubeLimit {
    float grid, plate;
};

/// A triode's transfer curve, which holds its value beyond cut-off and saturation.
template <size_t Degree>
class TubeCurve {
public:
    consteval TubeCurve(TubeLimit low, TubeLimit high, std::array<float, Degree> rising)
        : cutOff(low),
          saturation(high),
          coefficients(rising),
          cutOffExcess(excess(low)),
          saturationExcess(excess(high)) {}

    /// Past a limit the clamp leaves the polynomial at its value there, which misses the held value by a rounding;
    /// taking away the difference lands on the held value exactly, at less cost than choosing it, and taking away 0
    /// leaves every other value as it is, -0 included. The clamp also keeps the polynomial finite, NaN included.
    Quad operator()(Quad grid) const {
        const Quad curve = polynomialThroughOrigin(clamp(grid, cutOff.grid, saturation.grid), coefficients);
        return curve - (select(grid < cutOff.grid, cutOffExcess, 0.0f) +
                        select(grid > saturation.grid, saturationExcess, 0.0f));
    }

private:
    /// Exact, as the difference of two floats this near each other always is.
    consteval float excess(TubeLimit limit) const {
        return polynomialThroughOrigin(limit.grid, coefficients) - limit.plate;
    }

    TubeLimit cutOff, saturation;
    std::array<float, Degree> coefficients;
    float cutOffExcess, saturationExcess;
};
