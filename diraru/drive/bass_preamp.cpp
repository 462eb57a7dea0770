/*
 * Runs a two-triode bass preamp frame by frame, with the gain pot and the two tone switches as one
 * analog network between the triodes. update() passes the knobs to the stage, where a new gain,
 * switch position or sample rate leads to computeCoefficients(), which works out the network's
 * polynomials and hands them to PassiveNetwork. render() sends each frame through process(), which
 * keeps both coupled outputs for the next frame's feedback.
 */
#include "diraru/drive/bass_preamp.h"

#include <utility>

#include "diraru/drive/amp_curves.h"
#include "diraru/drive/knob_law.h"

namespace {
// Position 0 is "On", so a 0 in a preset means switched in: "Low Bass", with 0 and 1, has Ultra
// Low on and Ultra High off.
constexpr int kSwitchedIn = 0;
constexpr std::string_view kSwitchPositions[] = {"On", "Off"};

constexpr ParameterInfo kParameters[] = {
    percent("Gain"),
    list("Ultra Low", kSwitchPositions),
    list("Ultra High", kSwitchPositions),
    percent("Output"),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {50, 0, 0, 50}},   //
    {"Low Bass", {50, 0, 1, 50}},  //
    {"Hi Bass", {50, 1, 0, 64}},   //
    {"Loudness", {53, 0, 0, 50}},  //
    {"UltrAmp", {80, 0, 0, 25}},   //
};
constexpr PedalInfo kPedal = {"K10", "Bass Preamp", kParameters, kPresets};

// The triode curves fall, so a negative kFeedback returns a signal of the grid's own sign. Around
// 0 that is about 34.459 * 0.0075 = 0.26 of the swing at the first triode; this product has to
// stay below 1 for the loop to die down.
constexpr float kInputGain = 7, kFeedback = -0.0075, kSecondPlateScale = 0.1, kCouplingHz = 20;
constexpr KnobLaw kBassOutputLaw = {-40, -20};
constexpr double kPotOhms = 1e6, kUltraHighFarads = 500e-12;

// Coefficients in rising powers of s, from the constant term to s^4.
struct AnalogNetwork {
    PassiveNetwork::Polynomial zeros, poles;
};

/// The share of the pot above its wiper. It never quite reaches 1, which would short the signal.
double upperShare(double gain) { return std::log10(1 + 10 * (1 - std::max(0.002, gain))) / 1.041; }

/// The constants are products of the resistors (68 k, 75.87 k, and 1 M and 10 M with Ultra Low) and the capacitors
/// (10 n, 100 n, 680 p). Ultra High bridges the pot's upper part with one more capacitor.
AnalogNetwork analogNetwork(double gain, bool ultraLow, bool ultraHigh) {
    // At a gain of 0.5 the upper part is about 747 k and the lower 253 k. At 1 the upper part is
    // 0, and the bridge vanishes with it.
    const double upper = kPotOhms * upperShare(gain), lower = kPotOhms - upper;
    const double low = ultraLow ? 1 : 0, bridge = ultraHigh ? kUltraHighFarads * upper : 0;

    const double second = (1e-7 * bridge + 6.8e-10 + 2e-8 * low) * lower;
    const double third = ((6.8e-10 + 2e-8 * low) * bridge + 1.068e-9 * low) * lower;
    const double fourth = 1.068e-9 * low * bridge * lower;

    // The denominator's terms in s, s^2 and s^3 without the bridge, for a pot of so many ohms.
    const auto load = [&](double ohms) {
        return std::array{2e-7 * ohms + 0.014387 + 2.2 * low,
                          (1.4387e-9 + 3e-8 * low) * ohms + 5.15916e-5 + 0.1265844 * low,
                          (1.14387e-9 * ohms + 8.102916e-5) * low};
    };
    // The bridge adds s * bridge times the denominator for the lower part alone, hence the shift
    // by one power below. The denominator is of order 2 with both switches off, 3 with one on and
    // 4 with both, if the bridge is not 0.
    const std::array whole = load(kPotOhms), bridged = load(lower);
    return {
        {0, second, second, third, fourth},
        {1, whole[0] + bridge, whole[1] + bridge * bridged[0], whole[2] + bridge * bridged[1], bridge * bridged[2]}};
}
}  // namespace

void CBassPreampStage::setSampleRate(float rate) {
    sampleRate = rate;
    const BiquadSection highpass = designButterworthHighpassSection(kCouplingHz, sampleRate);
    firstCoupling.set(highpass);
    secondCoupling.set(highpass);
    computeCoefficients();
}

void CBassPreampStage::setGain(float setting) {
    if (std::exchange(gain, setting) != setting) computeCoefficients();
}

void CBassPreampStage::throwSwitch(bool& position, bool on) {
    // update() repeats both switches whenever it runs. Without this return, each call would wipe
    // the network's state.
    if (std::exchange(position, on) == on) return;
    network.clearState();
    computeCoefficients();
}

void CBassPreampStage::computeCoefficients() {
    const auto [zeros, poles] = analogNetwork(gain, ultraLow, ultraHigh);
    network.design(zeros, poles, sampleRate);
}

inline Stereo CBassPreampStage::process(Stereo input) {
    // The right-hand side still reads the previous frame's firstOutput; the second triode below
    // then gets the new one.
    firstOutput = firstCoupling.process(kBassPreampShaper1(kInputGain * input + kFeedback * firstOutput));
    const Stereo secondGrid = network.process(firstOutput) + kFeedback * secondOutput;
    secondOutput = secondCoupling.process(kSecondPlateScale * kBassPreampShaper2(secondGrid));
    return outputGain * secondOutput;
}

CQRVBassPreampDSP::CQRVBassPreampDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVBassPreampDSP::update(bool reinit) {
    if (reinit) {
        // This also puts the gain back to 0 and the switches to off, so the setters below have to
        // follow. setSampleRate() already designs the network for those defaults, so a setter that
        // finds its value unchanged may skip the work.
        stage = {};
        stage.setSampleRate(sampleRate);
    }
    stage.setGain(normalizedValue(kGain));
    stage.setUltraLow(choice(kUltraLow) == kSwitchedIn);
    stage.setUltraHigh(choice(kUltraHigh) == kSwitchedIn);
    stage.setOutputGain(kBassOutputLaw.gainAt(value(kOutput)));
}

void CQRVBassPreampDSP::render(AudioBlock block) {
    for (auto frame : block) frame.out = stage.process(frame.in);
}
