#pragma once

#include "framework/bilinear.h"
#include "framework/simd.h"

/// A network of resistors and capacitors, of up to fourth order, on both channels. Its slowest poles are too close to
/// 1 for floats, so it runs in double precision, in direct form II.
class PassiveNetwork {
public:
    /// The coefficients of the powers 0 to 4 of s.
    using Polynomial = std::array<double, 5>;

    static int orderOf(const Polynomial& polynomial) {
        int order = std::ssize(polynomial) - 1;
        while (order > 0 && polynomial[order] == 0) --order;
        return order;
    }

    /// H(s) = scale numerator(s) / denominator(s). Keeps the state.
    void design(const Polynomial& numerator, const Polynomial& denominator, double sampleRate, double scale = 1) {
        // At too high an order, the transform would add poles on the unit circle.
        const int order = orderOf(denominator);
        const Polynomial zeros = bilinear(numerator, sampleRate, order),
                         poles = bilinear(denominator, sampleRate, order);
        for (size_t tap = 0; tap < zeros.size(); ++tap) {
            feedforward[tap] = zeros[tap] / poles[0] * scale;
            feedback[tap] = poles[tap] / poles[0];
        }
    }

    void clearState() { past1 = past2 = past3 = past4 = 0.0; }

    Stereo process(Stereo input) {
        const auto& [b0, b1, b2, b3, b4] = feedforward;
        const auto& [a0, a1, a2, a3, a4] = feedback;
        // The newest value comes last in the sum, so that the rest need not wait for it.
        const StereoDouble inner = StereoDouble(input) - a4 * past4 - a3 * past3 - a2 * past2 - a1 * past1;
        const StereoDouble output = b4 * past4 + b3 * past3 + b2 * past2 + b1 * past1 + b0 * inner;
        past4 = past3;
        past3 = past2;
        past2 = past1;
        past1 = inner;
        return output.narrowed();
    }

private:
    std::array<StereoDouble, 5> feedforward, feedback;
    StereoDouble past1, past2, past3, past4;
};
