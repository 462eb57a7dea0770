/*
 * Gates both channels with one gain that follows the power of the input, and can measure that
 * input to find a threshold. For each block, render first hands the frames to the measurement
 * while it is on, and then gates the same frames. The settings reach the gate through update.
 */
#include "diraru/dynamics/noise_gate.h"

namespace {
constexpr float kLampGain = 0.001f;
constexpr std::string_view kLearnStates[] = {"Measuring finished", "Measuring input level"};

constexpr ParameterInfo kParameters[] = {
    linear("Threshold Level", -100, 0, "dB", 0.5),
    linear("Attack", 0, 200, "ms"),
    linear("Release", 1, 2000, "ms"),
    list("Learn", kLearnStates),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {-50, 5, 185, 0}},       //
    {"Very Fast", {-50, 5, 61, 0}},      //
    {"Fast", {-50, 5, 185, 0}},          //
    {"Standard", {-50, 50, 1000, 0}},    //
    {"Slow", {-36, 120, 1630, 0}},       //
    {"Very Slow", {-62, 170, 1880, 0}},  //
};
constexpr PedalInfo kPedal = {"K28", "Noise Gate", kParameters, kPresets};

/// The power of the higher sample, which in a negative half-wave is the quieter one.
float detectedPower(Stereo input) {
    const Quad higher = max(input, input.swapped());
    // As a power the floor is -70 dB, so with a threshold below that the gate opens even on
    // silence.
    return max(higher * higher, LevelGate::kFloor).left();
}
}  // namespace

CQRVNoiseGateDSP::CQRVNoiseGateDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVNoiseGateDSP::update(bool reinit) {
    learning = choice(kLearn) != 0;
    if (reinit) {
        activityLamp = false;
        gate.close();
        reset();
    }
    // Only the attack can be set to 0 ms and needs the clamp; at 44100 frames a second its 0.5 ms
    // give a coefficient of about 0.1. The detector shares this speed.
    const float attack = smoothingCoefficient(std::max(value(kAttack), kShortestAttackMs), sampleRate);
    gate.setCoefficients(attack, attack, smoothingCoefficient(value(kRelease), sampleRate));
    gate.setThreshold(value(kThreshold));
}

void CQRVNoiseGateDSP::render(AudioBlock block) {
    for (int frame = 0; frame < block.frames && learning; ++frame) learn(detectedPower(block.read(frame)));

    LevelGate running = gate;
    for (auto frame : block) frame.out = frame.in * running.follow(detectedPower(frame.in));
    // The copy has to go back before the lamp reads the gain, and the next block carries on from
    // it.
    gate = running;
    activityLamp.store(gate.getGain() < kLampGain, std::memory_order_relaxed);
}

void CQRVNoiseGateDSP::learn(float power) {
    if (learnedFrames++ < sampleRate) {
        // A broken sample must not become a threshold that nothing can ever reach.
        learnedPeak = std::max(learnedPeak, std::sqrt(std::isfinite(power) ? power : LevelGate::kFloor));
        return;
    }
    // A peak of 0.01 becomes -40 dB. Silence gives -70 dB, because the floor keeps the peak above
    // 0 and its logarithm finite.
    parameter(kThreshold).setValue(gainToDb(learnedPeak));
    parameter(kLearn).setValue(0);
    learning = false;
    learnedFrames = 0;
    learnedPeak = 0;
}
