/*
 * Gathers the summed channels across render calls until 4097 samples are there, then has the
 * engine measure their pitch and stores the results in atomics.
 */
#include "diraru/dynamics/auto_tuner.h"

namespace {
constexpr ParameterInfo kParameters[] = {
    linear("A4", 340, 500, "Hz"),
    linear("Tone Frequency", 20, 20000, "Hz"),
};
constexpr PresetInfo kPresets[] = {{"Default", {440, 440}}};
constexpr PedalInfo kPedal = {"K03", "Auto Tuner", kParameters, kPresets};
}  // namespace

CQRVAutoTunerDSP::CQRVAutoTunerDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVAutoTunerDSP::update(bool reinit) {
    if (reinit) {
        filled = 0;
        frequency = deviation = 0;
        note = kNoNote;
        engine.emplace(kBlockLength, static_cast<int>(sampleRate));
        reset();
    }
    engine->setReferencePitch(value(kA4));
}

void CQRVAutoTunerDSP::render(AudioBlock block) {
    for (int start = 0; start < block.frames;) {
        // Takes no more than the analysis block still lacks: with 4000 samples filled, 256 new
        // frames are split into 97 and 159.
        const AudioBlock slice = block.slice(start, kBlockLength - filled);
        slice.sumChannels(&analysisBlock[filled]);
        start += slice.frames;
        filled += slice.frames;
        if (filled == kBlockLength) analyse();
    }
    block.passThrough();
}

void CQRVAutoTunerDSP::analyse() {
    frequency = engine->analyzeBlock(analysisBlock.data());
    parameter(kToneFrequency).setValue(frequency);
    note = engine->getNote();
    deviation = engine->getDeviation();
    // Without this the next slice would have no frames, and the loop in `render` would never end.
    filled = 0;
}
