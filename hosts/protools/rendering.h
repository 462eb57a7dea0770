#pragma once

#include "hosts/protools/effect_process.h"

/// A pedal on a stereo or a mono track.
class CQRVEffectProcessRTAS final : public CQRVEffectProcessSpecific, public CEffectProcessRTAS {
public:
    CQRVEffectProcessRTAS(const PedalEntry& pedal, const ProcessSetup& insertion);

    void renderRTAS(const float* const* inputs, float* const* outputs, int frames) override;

private:
    void renderMono(const float* input, float* output, int frames);

    /// On a mono track, the pedal's left channel. It has memory of its own so that no sample is processed twice.
    std::vector<float> unheard;
};

/// A pedal that renders a selection offline.
class CQRVEffectProcessAS final : public CQRVEffectProcessSpecific, public CEffectProcessAS {
public:
    CQRVEffectProcessAS(const PedalEntry& pedal, const ProcessSetup& insertion);

private:
    static constexpr int kChunkFrames = 2048;

    int renderAudioSuite() override;
    int framesToRender() const;
    AudioBlock chunkAt(int start, int frames);

    /// These stand in for the channels that the host leaves out.
    const std::array<float, kChunkFrames> silence = {};
    std::array<std::array<float, kChunkFrames>, 2> discarded;
};
