#include "diraru/dynamics/tone_stack.h"

#include <cmath>

#include "framework/bilinear.h"

namespace {
constexpr unsigned kLastModel = 5;
constexpr ToneResponse kPassThrough = {1, {1}, {1}};

int orderOf(const TonePolynomial& polynomial) {
    int order = std::ssize(polynomial) - 1;
    while (order > 0 && polynomial[order] == 0) --order;
    return order;
}

/// The Routh-Hurwitz test. The bilinear transform keeps the answer, whatever the sample rate.
bool isStable(const TonePolynomial& denominator) {
    const int order = orderOf(denominator);
    for (int power = 1; power <= order; ++power) {
        if (!(denominator[power] / denominator[0] > 0)) return false;
    }
    const auto [d0, d1, d2, d3, d4] = denominator;
    return order < 3 || (d1 * d2 * d3 - d0 * d3 * d3 - d1 * d1 * d4) / d0 > 0;
}

/// With the bass pot near an end, some models have a pole in the right half-plane. The nearest stable position
/// towards the middle stands in for those.
ToneResponse stableResponse(ToneModel circuit, ToneControls controls) {
    constexpr int kStepsToMiddle = 50;
    const double step = controls.bass < 0.5f ? 0.01 : -0.01;
    for (int steps = 0; steps <= kStepsToMiddle; ++steps) {
        const float bass = controls.bass + steps * step;
        const ToneResponse response = circuit({bass, controls.mid, controls.treble});
        if (isStable(response.denominator)) return response;
    }
    return kPassThrough;
}
}  // namespace

float logTaper(float position, float curvature) {
    return std::clamp(std::log((1.0 - position) * curvature + 1) / std::log(curvature + 1.0), 0.0, 1.0);
}

CToneStack::CToneStack(std::span<const ToneModel> circuits) : models(circuits) { designModel(); }

void CToneStack::setSampleRate(float rate) {
    if (!(rate > 0) || rate == sampleRate) return;
    sampleRate = rate;
    designModel();
}

void CToneStack::setModel(unsigned index) {
    if (index > kLastModel || index == model) return;
    model = index;
    clearState();
    designModel();
}

void CToneStack::setControls(float bass, float mid, float treble) {
    if (controls == ToneControls{bass, mid, treble}) return;
    controls = {bass, mid, treble};
    designModel();
}

void CToneStack::designModel() {
    bilinearTransform(model < models.size() ? stableResponse(models[model], controls) : kPassThrough);
}

void CToneStack::bilinearTransform(const ToneResponse& response) {
    const int order = orderOf(response.denominator);
    const TonePolynomial zeros = bilinear(response.numerator, sampleRate, order);
    const TonePolynomial poles = bilinear(response.denominator, sampleRate, order);
    for (size_t tap = 0; tap < zeros.size(); ++tap) {
        feedforward[tap] = zeros[tap] / poles[0] * response.scale;
        feedback[tap] = poles[tap] / poles[0];
    }
}

void CToneStack::process(AudioBlock block) {
    const auto& [b0, b1, b2, b3, b4] = feedforward;
    const auto& [a0, a1, a2, a3, a4] = feedback;
    auto [past1, past2, past3, past4] = delayed;
    for (auto frame : block) {
        // The newest value comes last in the sum, so that the rest need not wait for it.
        const StereoDouble input(replaceZero(frame.in, 1e-8f));
        const StereoDouble inner = input - a4 * past4 - a3 * past3 - a2 * past2 - a1 * past1;
        frame.out = gain * (b4 * past4 + b3 * past3 + b2 * past2 + b1 * past1 + b0 * inner).narrowed();
        past4 = past3;
        past3 = past2;
        past2 = past1;
        past1 = inner;
    }
    delayed = {past1, past2, past3, past4};
}
