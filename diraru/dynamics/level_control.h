#pragma once

#include "framework/par_relations.h"

/// K17: one gain for both channels, a pan for each, and a "Wide" matrix that subtracts the opposite side.
class CQRVLevelControlDSP final : public CQRVParRelations {
public:
    enum Position { kGain = 1, kLeft, kRight, kStereoMode };

    CQRVLevelControlDSP(double initialSampleRate, int initialBlockSize);

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    Stereo straightGain;  ///< From each input to the output on its own side.
    Stereo crossGain;     ///< Into each output from the input on the other side.
};
