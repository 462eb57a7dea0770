#pragma once

#include "framework/par_relations.h"
#include "framework/passive_network.h"

/// Two triodes around the tone network, each with a coupling high-pass whose output returns to its grid.
class CBassPreampStage {
public:
    /// The gain runs from 0 to 1. Turning it keeps the network's state; throwing a switch clears it.
    void computeCoefficients(double gain, bool ultraLow, bool ultraHigh, float sampleRate);
    void setOutputGain(float gain) { outputGain = gain; }
    Stereo process(Stereo input);

private:
    PassiveNetwork network;
    std::pair<bool, bool> switches;
    Biquad firstCoupling, secondCoupling;
    Stereo firstOutput, secondOutput;  ///< Of the two couplings, one frame ago.
    Stereo outputGain;
};

/// K10: the bass preamp.
class CQRVBassPreampDSP final : public CQRVParRelations {
public:
    enum Position { kGain = 1, kUltraLow, kUltraHigh, kOutput };

    CQRVBassPreampDSP(double initialSampleRate, int initialBlockSize);

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    CBassPreampStage stage;
};
