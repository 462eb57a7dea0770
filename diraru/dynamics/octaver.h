#pragma once

#include <optional>

#include "diraru/dynamics/pitch_shifter.h"
#include "framework/par_relations.h"

/// K14: mixes the clean signal with the sum of both channels an octave lower and an octave higher.
class CQRVOctaverDSP final : public CQRVParRelations {
public:
    enum Position { kCleanLevel = 1, kLowerLevel, kUpperLevel };

    CQRVOctaverDSP(double initialSampleRate, int initialBlockSize);
    /// Safe on any thread: the shifters are cleared before the next block.
    void reset() override { resetPending = true; }

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    float cleanLevel = 0, lowerLevel = 0, upperLevel = 0;
    std::optional<CPitchShifter> lowerShifter, upperShifter;
    std::atomic<bool> resetPending = false;
};
