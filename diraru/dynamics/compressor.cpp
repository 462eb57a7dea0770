#include "diraru/dynamics/compressor.h"

#include "framework/fast_math.h"
#include "framework/units.h"

namespace {
constexpr float kLimiterRatio = 50;
constexpr float kLevelFloor = 1e-7f;
constexpr float kLampGain = 0.707f;
/// The share of the reduction at full scale, in dB, that "Auto Gain" gives back.
constexpr double kMakeUpShare = 0.99;

constexpr ParameterInfo kParameters[] = {
    linear("Treshold Level", -60, 0, "dB", 0.5),
    linear("Attack Time", 0, 200, "ms"),
    linear("Release Time", 20, 4000, "ms"),
    linear("Ratio", 1, kLimiterRatio, ""),
    list("Auto Gain", kOffOn),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {-6, 20, 600, 8, 1}},          //
    {"Hard 1", {-10, 2, 2000, 10, 0}},         //
    {"Hard 2", {-17, 10, 410, 50, 0}},         //
    {"Hi Attack", {-15, 120, 3200, 2, 0}},     //
    {"Hi Sustain", {-20, 2, 560, 10, 0}},      //
    {"2:1 Compressor", {-12, 20, 150, 2, 0}},  //
};
constexpr PedalInfo kPedal = {"K26", "Compressor", kParameters, kPresets, /*updatesWhileOff=*/true};
}  // namespace

CQRVCompressorDSP::CQRVCompressorDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVCompressorDSP::reset() {
    envelope = 0;
    smoother.restartAt(1);
}

void CQRVCompressorDSP::update(bool reinit) {
    if (reinit) {
        activityLamp = false;
        reset();
    }
    const float attack = smoothingCoefficient(std::max(value(kAttack), kShortestAttackMs), sampleRate);
    const float release = smoothingCoefficient(value(kRelease), sampleRate);
    envelopeDecay = 1 - release;
    // The target falls only for the moment of a new peak, so the faster speed is the one that governs most of the time.
    smoother.setCoefficients(std::max(attack, release), std::min(attack, release));

    const double thresholdDb = value(kThreshold), ratio = value(kRatio);
    inverseThreshold = 1 / dbToGain(thresholdDb);
    exponent = ratio == kLimiterRatio ? -1 : 1 / ratio - 1;
    makeUpGain = choice(kAutoGain) ? dbToGain(kMakeUpShare * exponent * thresholdDb) : 1;
}

void CQRVCompressorDSP::render(AudioBlock block) {
    block.forEachSlice(ControlSignal::kLength, [&](AudioBlock slice) {
        followEnvelope(slice);
        control.map(slice.frames, [scale = inverseThreshold, power = exponent](Quad level) {
            const Quad overshoot = level * scale;
            // At or below the threshold this is a power of 1, exactly 1; mostly no frame of the four is above it.
            if (!any(overshoot > 1)) return Quad(1);
            // The smoother chooses its speed by changes of a few last bits, so a cheaper power would be heard.
            return exactPow(max(overshoot, 1), power);
        });
        applyGain(slice);
    });
    activityLamp.store(smoother.getGain() * makeUpGain < kLampGain, std::memory_order_relaxed);
}

void CQRVCompressorDSP::followEnvelope(AudioBlock slice) {
    Quad level = envelope;
    for (int frame = 0; frame < slice.frames; ++frame) {
        // Only the positive half-waves count.
        const Stereo input = slice.read(frame);
        const Quad peak = max(max(input, input.swapped()), kLevelFloor);
        level = level * envelopeDecay + max(peak - level, 0);
        control[frame] = level.left();
    }
    envelope = level.left();
}

void CQRVCompressorDSP::applyGain(AudioBlock slice) {
    GainSmoother gain = smoother;
    for (int frame = 0; frame < slice.frames; ++frame) {
        slice.write(frame, slice.read(frame) * (gain.follow(control[frame]) * makeUpGain));
    }
    smoother = gain;
}
