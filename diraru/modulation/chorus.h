#pragma once

#include "diraru/modulation/impact.h"
#include "diraru/modulation/swept_delay_line.h"
#include "diraru/modulation/triangle_oscillator.h"
#include "framework/par_relations.h"

/// The body of both choruses: the input mixed with a copy whose delay swings around 6 ms, further on the left.
class CQRVChorusBase : public CQRVParRelations {
public:
    enum Position { kMix = 1, kRate, kDepth, kStereo };

    void reset() override { line.clear(); }

protected:
    using CQRVParRelations::CQRVParRelations;

private:
    virtual float impactFrequency() const { return kFullImpact; }

    void update(bool reinit) override;
    void render(AudioBlock block) override;

    SweptDelayLine line;
    TriangleOscillator oscillator{1, TriangleOscillator::kRising};
    Stereo baseDelay, depth;  ///< In samples.
    Stereo dryGain, wetGain;
    CBiquadFilter impactFilter;
    bool splitsBands = false;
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
