#pragma once

#include "diraru/dynamics/wah_filter.h"
#include "framework/par_relations.h"

/// K35: a band-pass that the pedal sweeps exponentially from "Range" up to 2.5 kHz.
class CQRVPedalWahDSP final : public CQRVParRelations {
public:
    enum Position { kPedal = 1, kResonance, kRange };

    CQRVPedalWahDSP(double initialSampleRate, int initialBlockSize);
    void reset() override { filter.clearState(); }

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;
    void updatePedal();

    float target = 0, position = 0;  ///< 0 at the heel and 1 at the toe.
    float heelFrequency = 0, sweepOctaves = 0;
    ControlSignal centres;
    WahFilter filter;
};
