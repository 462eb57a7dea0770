#pragma once

#include "diraru/modulation/swept_delay.h"
#include "framework/par_relations.h"

/// The body of both flangers: a delay of 1.1 to 12 ms with feedback, swept by a sine on the left and by a triangle on
/// the right.
class CQRVFlangerBase : public CQRVParRelations {
public:
    enum Position { kFxTune = 1, kRate, kDepth, kRegeneration };

    void reset() override { delay.clear(); }

protected:
    using CQRVParRelations::CQRVParRelations;

private:
    virtual float impactFrequency() const { return kFullImpact; }

    void update(bool reinit) override;
    void updateSweep();
    void render(AudioBlock block) override { delay.process(block); }

    /// The sides are a quarter period apart, so that the left sine and the right triangle rise together.
    SweptDelay delay{{Stereo(1, 0), Stereo(TriangleOscillator::kFalling, TriangleOscillator::kRising)},
                     SweptDelay::kTriangle};
};

/// K23.
class CQRVFlangerDSP final : public CQRVFlangerBase {
public:
    enum { kSync = kRegeneration + 1, kTap };

    CQRVFlangerDSP(double initialSampleRate, int initialBlockSize);
};

/// K09: can leave the low band dry.
class CQRVFlangerBassDSP final : public CQRVFlangerBase {
public:
    enum { kImpact = kRegeneration + 1, kSync, kTap };

    CQRVFlangerBassDSP(double initialSampleRate, int initialBlockSize);

private:
    float impactFrequency() const override;
};
