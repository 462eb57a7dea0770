#pragma once

#include <vector>

#include "framework/par_relations.h"

/// K13: an echo on every beat. Odd and even beats come from two loops, so that they can be placed on opposite sides.
/// With Decay at its maximum the loops never fade, and the pedal is a looper for phrases of two beats.
///
/// Both inputs reach each output with the same weight, so the loops hold their sum.
class CQRVBPMDelayDSP final : public CQRVBPMParRelations {
public:
    CQRVBPMDelayDSP(double initialSampleRate, int initialBlockSize);

    void reset() override { clearPending = true; }

private:
    /// A circular buffer, of which only the first `length` samples are in use.
    struct Loop {
        std::vector<float> samples;
        int length = 0;
        int position = 0;

        void allocate(int capacity);
        void setLength(int newLength);
        void clear() { std::fill_n(samples.begin(), length, 0.0f); }

        float* head() { return &samples[position]; }
        int framesBeforeWrap() const { return length - position; }
        void advance(int frames) { position = frames < framesBeforeWrap() ? position + frames : 0; }
    };

    void update(bool reinit) override;
    void updateBeatLength(bool reinit);
    void allocateLoops(int beat, bool wideRange);
    void updateWeights();

    void render(AudioBlock block) override;
    void echo(AudioBlock run, BpmDelayMode holdMode);
    void rest() override;
    void clearBuffers();

    /// The odd beats' loop is two halves of one beat each, and is heard between them.
    Loop oddOutward, oddReturn;
    Loop even;  ///< Two beats long.

    /// The beat lengths that the loops take on without starting afresh.
    int minimumLength = 0, allocatedLength = 0;
    bool longBuffers = false;

    float feedback = 0;
    Stereo oddWeights, evenWeights;

    bool active = false;  ///< Whether the last block was processed.
    std::atomic<bool> clearPending = false;
};
