#pragma once

#include "framework/biquad_section.h"
#include "framework/par_relations.h"
#include "framework/passive_network.h"

/// Two triodes around the tone network, each with a coupling high-pass whose output returns to its grid.
class CBassPreampStage {
public:
    void setSampleRate(float rate);
    /// From 0 to 1. Turning it keeps the network's state; throwing either switch clears it.
    void setGain(float setting);
    void setUltraLow(bool on) { throwSwitch(ultraLow, on); }
    void setUltraHigh(bool on) { throwSwitch(ultraHigh, on); }
    void setOutputGain(float level) { outputGain = level; }
    Stereo process(Stereo input);

private:
    void throwSwitch(bool& position, bool on);
    void computeCoefficients();

    float sampleRate = 48000, gain = 0;
    bool ultraLow = false, ultraHigh = false;
    PassiveNetwork network;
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
