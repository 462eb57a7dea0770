/*
 * Mixes each output from both inputs with two stereo gains, which update derives from the four
 * settings and render applies without keeping any state between frames.
 */
#include "diraru/dynamics/level_control.h"

#include "framework/units.h"

namespace {
constexpr float kMuteDb = -60;
constexpr std::string_view kStereoModes[] = {"Normal", "Wide"};

constexpr ParameterInfo kParameters[] = {
    decibels("Gain", kMuteDb, 12, 0.5),
    percent("Left"),
    percent("Right"),
    list("Stereo Mode", kStereoModes),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {0, 0, 100, 0}},      //
    {"Gain It", {12, 0, 100, 0}},     //
    {"Wide Stereo", {0, 0, 100, 1}},  //
    {"Mono", {0, 50, 50, 0}},         //
    {"Both to L", {0, 0, 0, 0}},      //
    {"Both to R", {0, 100, 100, 0}},  //
};
constexpr PedalInfo kPedal = {"K17", "Level Control", kParameters, kPresets};
}  // namespace

CQRVLevelControlDSP::CQRVLevelControlDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVLevelControlDSP::update(bool) {
    const float gainDb = value(kGain);
    // The lowest setting is true silence; -60 dB would still let a thousandth through.
    const float gain = gainDb > kMuteDb ? dbToGain(gainDb) : 0;

    // The share of each input that stays on its side. The rest crosses over, less half the input when wide.
    const Stereo kept(1 - value(kLeft) / 100, value(kRight) / 100);
    const bool wide = choice(kStereoMode) != 0;
    // With both pans at their defaults `kept` is (1, 1), so wide gives 1.5 - 0.5 = 1 straight and
    // 1 - 1.5 = -0.5 across.
    straightGain = gain * (wide ? 1.5f * kept - 0.5f : kept);
    // The swap is needed because what one input does not keep belongs to the other output. In
    // normal mode with both pans at 0, `kept` is (1, 0) and both gains are (gain, 0), so the left
    // output gets both inputs.
    crossGain = gain * (1 - (wide ? 1.5f * kept : kept)).swapped();
}

void CQRVLevelControlDSP::render(AudioBlock block) {
    for (auto frame : block) frame.out = straightGain * frame.in + crossGain * frame.in.swapped();
}
