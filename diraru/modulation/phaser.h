#pragma once

#include <array>

#include "diraru/modulation/impact.h"
#include "diraru/modulation/lfo.h"
#include "framework/par_relations.h"

/// A first-order all-pass, (c + z^-1) / (1 + c z^-1), on both channels.
struct PhaserStage {
    Stereo state;

    Stereo process(Stereo input, Stereo coefficient) {
        const Stereo output = coefficient * input + state;
        state = input - coefficient * output;
        return output;
    }

    /// This stage and the next, with the sample crossing both in one step. The feedback loop makes every frame wait
    /// for the one before, so the length of that path is what a phaser costs.
    Stereo processWith(PhaserStage& next, Stereo input, Stereo coefficient) {
        const Stereo output = (coefficient * coefficient) * input + (coefficient * state + next.state);
        next.state = process(input, coefficient) - coefficient * output;
        return output;
    }
};

/// The body of both phasers: six all-passes with one swept corner, in a feedback loop, mixed with the input.
class CQRVPhaserBase : public CQRVParRelations {
public:
    enum Position { kMix = 1, kRate, kDepth, kResonance };

    void reset() override;

protected:
    using CQRVParRelations::CQRVParRelations;

private:
    static constexpr int kStages = 6;

    virtual float impactFrequency() const { return kFullImpact; }

    void update(bool reinit) override;
    void render(AudioBlock block) override;

    CLfo lfo;
    Stereo sweepCentre, sweepSwing;  ///< The corner, as a share of half the sample rate.
    std::array<PhaserStage, kStages> allpassStages;
    Stereo feedback, feedbackState;
    Stereo dryGain, wetGain;
    ImpactFilter impactPreFilter, impactPostFilter;
};

/// K25.
class CQRVPhaserDSP final : public CQRVPhaserBase {
public:
    enum { kSync = kResonance + 1, kTap };

    CQRVPhaserDSP(double initialSampleRate, int initialBlockSize);
};

/// K07: can leave the low band dry.
class CQRVPhaserBassDSP final : public CQRVPhaserBase {
public:
    enum { kImpact = kResonance + 1, kSync, kTap };

    CQRVPhaserBassDSP(double initialSampleRate, int initialBlockSize);

private:
    float impactFrequency() const override;
};
