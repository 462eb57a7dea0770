#include "diraru/drive/blues_drive.h"

#include <utility>

#include "diraru/drive/knob_law.h"
#include "framework/bilinear.h"
#include "framework/fast_math.h"

namespace {
constexpr ParameterInfo kParameters[] = {percent("Gain"), percent("Color"), percent("Output")};
constexpr PresetInfo kPresets[] = {
    {"Default", {50, 50, 50}},      //
    {"Light Blues", {33, 12, 50}},  //
    {"Overdrive", {45, 8, 50}},     //
    {"Full Drive", {85, 12, 45}},   //
    {"Kick the Amp", {5, 90, 85}},  //
};
constexpr PedalInfo kPedal = {"K27", "Guitar Blues Drive", kParameters, kPresets};

constexpr float kLowCutHz = 70;
constexpr double kInputScale = 20;
constexpr double kGainPotOhms = 100'000, kColorPotOhms = 25'000;
constexpr int kRampSteps = 3;

/// The gain pot is in the feedback path, and also scales the input.
BiquadSection designOpAmp(double gain, double sampleRate) {
    const double pot = kGainPotOhms * gain;
    const std::array poles = {1.0, 1.27e-4, 1.551e-9};
    const std::array zeros = {1.0, poles[1] + 1e-8 * pot, poles[2] + 8e-13 * pot};
    BiquadSection section = sectionOf(bilinear(zeros, sampleRate), bilinear(poles, sampleRate));
    section.gain *= kInputScale * gain;
    return section;
}

BiquadSection designToneNetwork(double color, double sampleRate) {
    const double upper = kColorPotOhms * color, lower = kColorPotOhms - upper;
    const double shared = 7800 * upper + upper * lower + 6800 * lower;
    const std::array poles = {107'800 + lower, 8.868 + 1e-8 * (shared + 100'000 * upper + 200'000 * lower),
                              6.8e-5 + 1e-11 * shared};
    // The transform would add zeros at half the sample rate. Each is replaced by its gain at 0 Hz, which is 2.
    const size_t order = color > 0 ? 1 : 0;
    const double restored = order == 1 ? 2 : 4;
    const std::array zeros = {restored * 100'000, restored * 0.001 * upper, 0.0};
    return sectionOf(bilinear(zeros, sampleRate, order), bilinear(poles, sampleRate));
}

/// Inverts. Linear up to a knee, from which it approaches full scale exponentially.
inline Quad clip(Quad input) {
    constexpr float kKnee = 0.85193, kSlope = -1.11906, kHeadroom = 0.04664, kHardness = 16 * std::numbers::log2e;
    const Quad belowKnee = clamp(input, -kKnee, kKnee), excess = input - belowKnee;
    const Quad bend = kHeadroom - kHeadroom * fastExp2(-kHardness * abs(excess));
    return kSlope * belowKnee + select(excess < 0.0f, bend, -bend);
}
}  // namespace

void CBluesDriveStage::setSampleRate(float rate) {
    sampleRate = rate;
    computeCoefficients();
}

void CBluesDriveStage::setGain(float setting) {
    if (std::exchange(gain, setting) != setting) computeCoefficients();
}

void CBluesDriveStage::setColor(float setting) {
    if (std::exchange(color, setting) != setting) computeCoefficients();
}

void CBluesDriveStage::computeCoefficients() {
    lowCut.set(designHighpassPoleSection(kLowCutHz, sampleRate));
    opAmp.set(designOpAmp(gain, sampleRate));
    toneNetwork.set(designToneNetwork(color, sampleRate));
}

/// The clipper costs more than the three filters and has no state, so it takes two frames at once.
void CBluesDriveStage::process(AudioBlock block) {
    const auto amplify = [&](int index) { return opAmp.process(lowCut.process(block.read(index))); };
    const auto finish = [&](int index, Stereo clipped) {
        block.write(index, outputGain * toneNetwork.process(clipped));
    };
    int index = 0;
    for (; index + 1 < block.frames; index += 2) {
        const Stereo earlier = amplify(index), later = amplify(index + 1);
        const Quad clipped = clip(Quad::join(earlier, later));
        finish(index, clipped);
        finish(index + 1, clipped.upperPair());
    }
    if (index < block.frames) finish(index, clip(amplify(index)));
}

void OutputRamp::aimAt(float setting) {
    start = current;
    target = setting;
    stepsLeft = kRampSteps;
}

/// A third of the way, half of it, and then all.
float OutputRamp::step() {
    if (isActive()) current = start + (target - start) / stepsLeft--;
    return current;
}

CQRVBluesDriveGuitarDSP::CQRVBluesDriveGuitarDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVBluesDriveGuitarDSP::update(bool reinit) {
    const float output = value(kOutput);
    // Any turn of a knob starts the ramp afresh; a new sample rate alone does not.
    if (!reinit || output != outputRamp.getTarget()) outputRamp.aimAt(output);
    if (reinit) {
        stage = {};
        stage.setSampleRate(sampleRate);
        stepOutput();
    }
    stage.setGain(value(kGain) / 100);
    stage.setColor(value(kColor) / 100);
}

void CQRVBluesDriveGuitarDSP::stepOutput() { stage.setOutputGain(kOutputLaw.gainAt(outputRamp.step())); }

void CQRVBluesDriveGuitarDSP::render(AudioBlock block) {
    if (outputRamp.isActive()) stepOutput();
    stage.process(block);
}
