#pragma once

#include "framework/biquad_section.h"
#include "framework/par_relations.h"

/// The passive network between the bass preamp's tubes: the gain pot and what the two switches add to it.
/// Its lowest pole lies below 0.1 Hz, so it runs in double precision.
class BassToneNetwork {
public:
    /// The gain runs from 0 to 1. Turning it keeps the state; throwing a switch clears it.
    void computeCoefficients(double gain, bool ultraLow, bool ultraHigh, double sampleRate);
    Stereo process(Stereo input);

private:
    static constexpr size_t kHighestOrder = 4;

    std::array<StereoDouble, kHighestOrder + 1> numerator, denominator;
    std::array<StereoDouble, kHighestOrder> state;  ///< Direct form II, newest first.
    std::pair<bool, bool> switches;
};

/// Two triodes around the tone network, each with a coupling high-pass whose output returns to its grid.
class CBassPreampStage {
public:
    void computeCoefficients(double gain, bool ultraLow, bool ultraHigh, float sampleRate);
    void setOutputGain(float gain) { outputGain = gain; }
    Stereo process(Stereo input);

private:
    BassToneNetwork network;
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
