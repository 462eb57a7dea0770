#pragma once

#include "diraru/dynamics/level_gate.h"
#include "framework/par_relations.h"

/// K28: a stereo-linked gate. "Learn" listens for a second and sets the threshold to the loudest that it heard.
class CQRVNoiseGateDSP final : public CQRVParRelations {
public:
    enum Position { kThreshold = 1, kAttack, kRelease, kLearn };

    CQRVNoiseGateDSP(double initialSampleRate, int initialBlockSize);
    void reset() override { learnedFrames = 0; }

    /// Lit while the gate is closed.
    std::atomic<bool> activityLamp = false;
    /// True while "Learn" measures. By the time it falls, the new threshold is in its parameter.
    std::atomic<bool> learning = false;

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;
    void learn(float power);

    LevelGate gate;
    int learnedFrames = 0;
    float learnedPeak = 0;
};
