#pragma once

#include "diraru/modulation/swept_delay_base.h"

/// The body of both choruses: the input mixed with a copy whose delay swings around 6 ms, further on the left.
class CQRVChorusBase : public CQRVSweptDelayBase {
public:
    enum Position { kMix = 1, kRate, kDepth, kStereo };

protected:
    CQRVChorusBase(const PedalInfo& pedal, double initialSampleRate, int initialBlockSize);

private:
    void update(bool reinit) override;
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
