#pragma once

#include "diraru/modulation/swept_delay_base.h"

/// The body of both flangers: a delay of 1.1 to 12 ms with feedback, swept by a sine on the left and by a triangle on
/// the right.
class CQRVFlangerBase : public CQRVSweptDelayBase {
public:
    enum Position { kFxTune = 1, kRate, kDepth, kRegeneration };

protected:
    CQRVFlangerBase(const PedalInfo& pedal, double initialSampleRate, int initialBlockSize);

private:
    void update(bool reinit) override;
    void updateSweep();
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
