#pragma once

#include "diraru/modulation/swept_delay.h"
#include "framework/par_relations.h"

/// The body of both choruses: the input mixed with a copy whose delay swings around 6 ms, further on the left.
class CQRVChorusBase : public CQRVParRelations {
public:
    enum Position { kMix = 1, kRate, kDepth, kStereo };

    void reset() override { delay.clear(); }

protected:
    using CQRVParRelations::CQRVParRelations;

private:
    virtual float impactFrequency() const { return kFullImpact; }

    void update(bool reinit) override;
    void render(AudioBlock block) override { delay.process(block); }

    SweptDelay delay{{1, TriangleOscillator::kRising}, SweptDelay::kSine};
};

/// K19.
class CQRVChorusDSP final : public CQRVChorusBase {
public:
    enum { kSync = kStereo + 1, kTap };

    CQRVChorusDSP(double initialSampleRate, int initialBlockSize);
};

/// K11: can leave the low band dry.
class CQRVChorusBassDSP final : public CQRVChorusBase {
public:
    enum { kImpact = kStereo + 1, kSync, kTap };

    CQRVChorusBassDSP(double initialSampleRate, int initialBlockSize);

private:
    float impactFrequency() const override;
};
