#pragma once

#include "framework/biquad_section.h"
#include "framework/par_relations.h"

/// A low cut, an op-amp gain stage, an inverting soft clipper and a passive tone network.
class CBluesDriveStage {
public:
    void setSampleRate(float rate);
    /// Both run from 0 to 1, and keep the filters' states.
    void setGain(float setting);
    void setColor(float setting);
    void setOutputGain(float level) { outputGain = level; }
    void process(AudioBlock block);

private:
    void computeCoefficients();

    float sampleRate = 48000, gain = 0, color = 0.5;
    MonicBiquad lowCut;
    Biquad opAmp, toneNetwork;
    Stereo outputGain;
};

/// Takes a knob to a new setting in three steps, one at the start of each block.
class OutputRamp {
public:
    explicit OutputRamp(float setting) : start(setting), target(setting), current(setting) {}

    void aimAt(float setting);
    /// Returns the setting reached.
    float step();

    bool isActive() const { return stepsLeft > 0; }
    float getTarget() const { return target; }

private:
    float start, target, current;
    int stepsLeft = 0;
};

/// K27: an overdrive circuit with a smoothed output level.
class CQRVBluesDriveGuitarDSP final : public CQRVParRelations {
public:
    enum Position { kGain = 1, kColor, kOutput };

    CQRVBluesDriveGuitarDSP(double initialSampleRate, int initialBlockSize);

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;
    void stepOutput();

    CBluesDriveStage stage;
    OutputRamp outputRamp{value(kOutput)};
};
