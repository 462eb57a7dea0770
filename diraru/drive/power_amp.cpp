#include "diraru/drive/power_amp.h"

#include <cmath>

#include "framework/biquad_filter.h"

namespace {
constexpr std::string_view kTypeNames[] = {"EL34 Amp 50 W", "EL34 Amp 100 W", "6L6 Amp 50 W", "6L6 Amp 100 W"};

constexpr ParameterInfo kParameters[] = {percent("Volume"), percent("Presence"), list("Type", kTypeNames)};
constexpr PresetInfo kPresets[] = {
    {"Default", {50, 50, 2}},  //
    {"Crunch", {60, 30, 0}},   //
    {"Rock", {60, 50, 1}},     //
    {"Clean", {50, 100, 2}},   //
    {"Metal", {40, 75, 3}},    //
};
constexpr PedalInfo kPedal = {"K12", "Guitar Power Amp", kParameters, kPresets};

/// The trims even out the loudness of the two kinds of tube.
struct OutputTube {
    const SplineCurve<64>& curve;
    float volumeTrim, pushPullTrim, outputTrim;
};
constexpr OutputTube kEL34 = {kTubeCurveEL34, 1, 1, 1}, k6L6 = {kTubeCurve6L6, 0.92, 0.9444444, 1.0588235};

struct AmpType {
    const OutputTube& tube;
    float outputLevel, transformerDrive;
};
constexpr AmpType kTypes[] = {{kEL34, 0.6, 1.3}, {kEL34, 1.2, 0.6}, {k6L6, 0.8, 0.9}, {k6L6, 1.2, 0.1}};

constexpr float kPresenceHz = 4100, kPresenceQ = 1.55, kFullPresenceDb = 13, kCouplingHz = 20;
/// The second tube is driven a little less, which lets some even harmonics through.
constexpr float kImbalance = 0.95;
constexpr double kFullDrive = 10;

/// A fitted curve, from how hard the transformer is to be driven to the gain in front of it.
double pushPullGainFor(double transformerDrive) {
    double gain = 0;
    for (double coefficient : {1.1704899, -4.3128896, 6.1597748, -3.7368753, 0.97557932, 0.24956791, 0.0019886582}) {
        gain = gain * transformerDrive + coefficient;
    }
    return gain;
}
}  // namespace

void CPowerAmpStage::setSampleRate(float rate) {
    sampleRate = rate;
    const BiquadSection highpass = designButterworthHighpassSection(kCouplingHz, sampleRate);
    BiquadSection weaker = highpass;
    weaker.gain *= kImbalance;
    inputHighpass.set(highpass);
    gridHighpasses.set(highpass, weaker);
}

void CPowerAmpStage::setPresence(float presence) {
    presenceFilter.set(designBiquad(kBiquadPeak, kPresenceHz, kFullPresenceDb * presence, kPresenceQ, sampleRate));
}

void CPowerAmpStage::setTubeType(int type) {
    if (type < 0 || type >= std::ssize(kTypes)) return;
    const auto& [tube, outputLevel, transformerDrive] = kTypes[type];
    tubeCurve = &tube.curve;
    tubeVolumeScale = tube.volumeTrim;
    pushPullGain = pushPullGainFor(transformerDrive) * tube.pushPullTrim;
    outputScale = outputLevel / transformerDrive * tube.outputTrim;
}

void CPowerAmpStage::setVolume(float volume) {
    const double logTaper = 1 - std::log(101.0 - volume) / std::log(101.0);
    // The library's logarithm need not match the compiler's to the last bit, and 0 must be silent.
    drive = volume > 0 ? kFullDrive * logTaper * tubeVolumeScale : 0;
}

void CPowerAmpStage::clear() {
    for (Biquad* filter : {&presenceFilter, &inputHighpass, &gridHighpasses}) filter->clearState();
}

inline Quad CPowerAmpStage::splitPhases(Stereo input) {
    const Stereo driven = inputHighpass.process(presenceFilter.process(drive * input));
    return gridHighpasses.process(
        Quad::join(kPhaseSplitterCurve.inverting(driven), kPhaseSplitterCurve.following(driven)));
}

inline Stereo CPowerAmpStage::pushPull(Quad grids) const {
    return pushPullGain * ((*tubeCurve)(grids) - (*tubeCurve)(grids.upperPair()));
}

/// One pass for each curve: a frame's way through all three is too long for the processor to overlap with the next.
void CPowerAmpStage::process(AudioBlock block) {
    block.forEachSlice(kSliceFrames, [&](AudioBlock slice) {
        for (int i = 0; i < slice.frames; ++i) scratch[i] = splitPhases(slice.read(i));
        for (int i = 0; i < slice.frames; ++i) scratch[i] = pushPull(scratch[i]);
        for (int i = 0; i < slice.frames; ++i) slice.write(i, outputScale * kOutputTransformerCurve(scratch[i]));
    });
}

CQRVPowerAmpGuitarDSP::CQRVPowerAmpGuitarDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVPowerAmpGuitarDSP::update(bool reinit) {
    if (reinit) {
        stage.setSampleRate(sampleRate);
        reset();
    }
    stage.setPresence(value(kPresence) / 100);
    stage.setTubeType(choice(kType));
    stage.setVolume(value(kVolume));
}

void CQRVPowerAmpGuitarDSP::render(AudioBlock block) { stage.process(block); }
