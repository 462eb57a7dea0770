#pragma once

#include <array>
#include <cstddef>

/// Maps a polynomial in s to one in z^-1, both in rising powers: substitutes s = 2 fs (1 - z^-1) / (1 + z^-1), without
/// prewarping, and multiplies by (1 + z^-1)^order. Powers above `order` are ignored and come out as 0.
template <size_t Terms>
std::array<double, Terms> bilinear(const std::array<double, Terms>& analog, double sampleRate,
                                   size_t order = Terms - 1) {
    std::array<double, Terms> digital = {};
    double scale = 1;
    for (size_t power = 0; power <= order; ++power, scale *= 2 * sampleRate) {
        std::array<double, Terms> product = {1};
        for (size_t factor = 0; factor < order; ++factor) {
            for (size_t i = order; i > 0; --i) product[i] += factor < power ? -product[i - 1] : product[i - 1];
        }
        for (size_t i = 0; i <= order; ++i) digital[i] += analog[power] * scale * product[i];
    }
    return digital;
}
