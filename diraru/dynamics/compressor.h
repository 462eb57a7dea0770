#pragma once

#include "diraru/dynamics/control_signal.h"
#include "diraru/dynamics/gain_smoother.h"
#include "framework/par_relations.h"

/// K26: a stereo-linked feed-forward compressor, which becomes a limiter at its highest ratio.
class CQRVCompressorDSP final : public CQRVParRelations {
public:
    enum Position { kThreshold = 1, kAttack, kRelease, kRatio, kAutoGain };

    CQRVCompressorDSP(double initialSampleRate, int initialBlockSize);
    void reset() override;

    /// Lit while the signal leaves more than 3 dB weaker than it came.
    std::atomic<bool> activityLamp = false;

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;
    void followEnvelope(AudioBlock slice);
    void applyGain(AudioBlock slice);

    float envelopeDecay = 0;
    float inverseThreshold = 1;
    float exponent = 0;  ///< Above the threshold, the gain is the overshoot to this power.
    float makeUpGain = 1;

    float envelope = 0;
    GainSmoother smoother;
    ControlSignal control;  ///< The envelope, and then the target gain.
};
