#pragma once

#include "diraru/drive/tube_curve.h"
#include "framework/biquad_section.h"
#include "framework/par_relations.h"

/// Two triodes between coupling high-passes, with a bright shelf and the gain in front of the second.
class CCleanPreampStage {
public:
    static constexpr TubeCurve<3> kFirstTriode = {
        {-3.931192, -0.66659313}, {3.5, 1}, {0.2819329931, 0.01403408101, -0.003701060478}};
    static constexpr TubeCurve<3> kSecondTriode = {
        {-2.425192775, -0.2077921}, {5, 1}, {0.1555719892, 0.02230833481, -0.00268454653}};

    /// Comes before `setBright`. Neither clears the filters.
    void setSampleRate(float rate);
    void setBright(float decibels);
    void setGain(float gain) { invertingGain = -gain; }
    void setOutputGain(float gain) { outputGain = gain; }
    Stereo process(Stereo input);

private:
    float sampleRate = 48000;
    Biquad inputHighpass, coupling, bright, outputHighpass;
    Stereo invertingGain, outputGain;
};

/// K24: the guitar clean preamp.
class CQRVCleanPreampGuitarDSP final : public CQRVParRelations {
public:
    enum Position { kGain = 1, kBright, kOutput };

    CQRVCleanPreampGuitarDSP(double initialSampleRate, int initialBlockSize);

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    CCleanPreampStage stage;
};
