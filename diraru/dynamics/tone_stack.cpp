#include "diraru/dynamics/tone_stack.h"

#include <cmath>

namespace {
constexpr unsigned kLastModel = 5;
constexpr ToneResponse kPassThrough = {1, {1}, {1}};

/// The Routh-Hurwitz test. The bilinear transform keeps the answer, whatever the sample rate.
bool isStable(const TonePolynomial& denominator) {
    const int order = PassiveNetwork::orderOf(denominator);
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
    network.design(response.numerator, response.denominator, sampleRate, response.scale);
}

void CToneStack::process(AudioBlock block) {
    PassiveNetwork running = network;  // A local's state can stay in registers.
    for (auto frame : block) frame.out = gain * running.process(replaceZero(frame.in, 1e-8f));
    network = running;
}
