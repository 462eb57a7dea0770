#pragma once

#include "diraru/modulation/lfo.h"
#include "framework/par_relations.h"

/// K22: one oscillator moves the sound between the sides. The two gains always add up to 2.
class CQRVAutoPanDSP final : public CQRVParRelations {
public:
    enum Position { kWaveShape = 1, kTempo, kCenter, kStereo, kSync, kTap };

    CQRVAutoPanDSP(double initialSampleRate, int initialBlockSize);

    void reset() override { lfo.reset(); }

    /// Whether each input keeps to its own side, or the mono sum of the two is panned.
    std::atomic<bool> panChannelsSeparately = true;

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    CLfo lfo;
    Stereo panCentre;  ///< The gains at rest.
    Stereo panSwing;   ///< What the top of the wave adds to them.
};
