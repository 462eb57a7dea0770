#pragma once

#include "diraru/dynamics/control_signal.h"
#include "framework/par_relations.h"

/// K36: a downward expander, which becomes a gate at its highest ratio. It listens to each block's louder channel.
class CQRVExpanderGateDSP final : public CQRVParRelations {
public:
    enum Position { kThreshold = 1, kAttack, kRelease, kRatio };

    CQRVExpanderGateDSP(double initialSampleRate, int initialBlockSize);

    /// Lit while the signal is turned down by more than 3 dB.
    std::atomic<bool> activityLamp = false;

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;
    void rest() override { activityLamp.store(false, std::memory_order_relaxed); }
    void followEnvelope(const float* samples, int frames);
    Quad targetGain(Quad level) const;
    void applyGain(AudioBlock slice);

    float inverseThreshold = 1;
    float exponent = 0;  ///< Below the threshold, the gain is the shortfall to this power.
    float attack = 1, release = 1;

    float envelope = 0;
    /// The gain follows the target of the frame before, at a speed that may change only now and then.
    struct Follower {
        float gain = 0;
        float target = 0;
        float coefficient = 0;
        int framesToDecision = 0;
    } follower;
    ControlSignal control;  ///< The envelope, and then the target gain.
};
