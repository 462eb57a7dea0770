#include "diraru/dynamics/expander_gate.h"

#include <limits>

#include "diraru/dynamics/gain_smoother.h"
#include "framework/fast_math.h"
#include "framework/units.h"

namespace {
constexpr float kInitialLevel = 1e-6f, kEnvelopeDecay = 0.01f, kEnvelopeRise = 0.4f;
constexpr float kGateExponent = 10000;
constexpr int kFramesPerDecision = 20;
constexpr float kLampGain = 0.707f;

/// In silence the envelope and the target sink into the denormals, and where they stop falling the attack takes over
/// from the release. Both are kept this much too large, so that flushing to zero does not move that moment.
constexpr float kHeadroomOctaves = 32, kHeadroom = 0x1p32f;
/// Rounding halts the decay of a float at 50 of its smallest steps.
constexpr float kEnvelopeFloor = 50 * (kHeadroom * std::numeric_limits<float>::denorm_min());
/// Adding this makes the smallest targets as coarse as denormals.
constexpr float kTargetFloor = kHeadroom * std::numeric_limits<float>::min();

constexpr ParameterInfo kParameters[] = {
    linear("Treshold Level", -60, 0, "dB", 0.5),
    linear("Attack Time", 0, 200, "ms"),
    linear("Release Time", 0, 4000, "ms"),
    linear("Ratio", 0, 50, ""),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {0, 20, 200, 0}},
    {"Half 2:1", {-6, 5, 400, 25}},
};
constexpr PedalInfo kPedal = {"K36", "Expander Gate", kParameters, kPresets, /*updatesWhileOff=*/true};

/// Right also for times of a frame or less.
float exactCoefficient(double milliseconds, double sampleRate) {
    return milliseconds > 0 ? 1 - std::exp(-smoothingCoefficient(milliseconds, sampleRate)) : 1;
}

int louderChannel(AudioBlock block) {
    Stereo energy;
    for (auto frame : block) energy += frame.in * frame.in;
    return energy.left() < energy.right() ? 1 : 0;
}
}  // namespace

CQRVExpanderGateDSP::CQRVExpanderGateDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVExpanderGateDSP::update(bool reinit) {
    if (reinit) {
        activityLamp = false;
        follower = {};
        envelope = follower.target = kInitialLevel * kHeadroom;
    }
    inverseThreshold = 1 / dbToGain(value(kThreshold));

    const float slope = 1 - normalizedValue(kRatio);
    exponent = slope > 0 ? 1 / slope - 1 : kGateExponent;
    if (normalizedValue(kThreshold) == 0) exponent = 0;  // The lowest threshold stands for none at all.

    follower.coefficient = attack = exactCoefficient(value(kAttack), sampleRate);
    release = exactCoefficient(value(kRelease), sampleRate);
}

void CQRVExpanderGateDSP::render(AudioBlock block) {
    const int detected = louderChannel(block);
    block.forEachSlice(ControlSignal::kLength, [&](AudioBlock slice) {
        followEnvelope(slice.in[detected], slice.frames);
        control.map(slice.frames, [&](Quad level) { return targetGain(level); });
        applyGain(slice);
    });
    activityLamp.store(follower.gain < kLampGain, std::memory_order_relaxed);
}

void CQRVExpanderGateDSP::followEnvelope(const float* samples, int frames) {
    Quad level = envelope;
    for (int frame = 0; frame < frames; ++frame) {
        // Both ways at once, because this recursion sets the pedal's speed: the rise wins if the input is the higher.
        const Quad rise = kEnvelopeRise * kHeadroom * std::abs(samples[frame]);
        const Quad risen = (1 - kEnvelopeDecay - kEnvelopeRise) * level + rise;
        level = max(risen, max((1 - kEnvelopeDecay) * level, kEnvelopeFloor));
        control[frame] = level.left();
    }
    envelope = level.left();
}

Quad CQRVExpanderGateDSP::targetGain(Quad level) const {
    const Quad overshoot = level * inverseThreshold;
    // Where the envelope reaches the threshold, and everywhere without expansion, the target is exactly 1: the
    // envelope is never NaN and never below its floor, so the shortfall is finite.
    if (exponent == 0 || !any(overshoot < kHeadroom)) return kHeadroom;
    const Quad shortfall = min(fastLog2(overshoot, -kHeadroomOctaves), 0);
    return fastExp2(exponent * shortfall, kHeadroomOctaves) + kTargetFloor;
}

void CQRVExpanderGateDSP::applyGain(AudioBlock slice) {
    Follower state = follower;
    for (int frame = 0; frame < slice.frames; ++frame) {
        if (state.framesToDecision-- == 0) {
            state.coefficient = state.target <= control[frame] ? attack : release;
            state.framesToDecision = kFramesPerDecision - 1;
        }
        slice.write(frame, slice.read(frame) * state.gain);
        state.gain = (1 - state.coefficient) * state.gain + state.coefficient * (state.target / kHeadroom);
        state.target = control[frame];
    }
    follower = state;
}
