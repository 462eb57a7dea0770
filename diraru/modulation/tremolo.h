/*
 * Declares the tremolo: `update` sets the gain's centre and swing, `render` applies them with the
 * oscillator.
 */
#pragma once

#include "diraru/modulation/lfo.h"
#include "framework/par_relations.h"

/// K20: one oscillator moves the level of both channels.
class CQRVTremoloDSP final : public CQRVParRelations {
public:
    // Counts from 1 in the order of `kParameters`, so the two must change together.
    enum Position { kTempo = 1, kWaveShape, kDepth, kSync, kTap };

    CQRVTremoloDSP(double initialSampleRate, int initialBlockSize);

    void reset() override { lfo.reset(); }

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    CLfo lfo;
    Stereo gainCentre, gainSwing;
};
