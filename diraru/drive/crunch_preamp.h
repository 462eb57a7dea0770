/*
 * Declares a stereo stage of three lopsided tube curves with filters between and behind them, and
 * the pedal that owns it. The stage keeps its filter states and gains from call to call, so a new
 * setting acts on the running sound.
 */
#pragma once

#include "diraru/drive/tube_curve.h"
#include "framework/biquad_section.h"
#include "framework/par_relations.h"

/// Three triodes, with a broad mid boost and an RC coupling network behind the first.
class CCrunchPreampStage {
public:
    // The first two pairs are points on the polynomial whose coefficients follow, from the first
    // power up: at 3.75 it gives 0.853 + 0.330 - 0.183 = 1.000. Changing a coefficient therefore
    // means recomputing both points.
    static constexpr TubeCurve<3> kFirstTriode = {
        {-2.939192752, -0.37826452}, {3.75, 0.9999991}, {0.2274823, 0.0234331, -0.0034624}};
    static constexpr TubeCurve<3> kSecondTriode = {
        {-1.876194887, -0.18074624}, {3.75, 0.99999958}, {0.179489, 0.0372926, -0.0037454}};
    static constexpr TubeCurve<4> kThirdTriode = {
        {-3.92348276, -0.5513311}, {3.85, 0.99999458}, {0.1964888, 0.0041427, 0.0003329, 0.0007424}};

    /// Neither clears the filters.
    void setSampleRate(float rate);
    void setMidGain(float decibels);
    void setStage2Gain(float gain) { invertingGain = -gain; }
    void setOutputGain(float gain) { outputGain = gain; }
    Stereo process(Stereo input);

private:
    void computeCoefficients();

    float sampleRate = 48000, midGainDb = 0;
    Biquad midBoost, coupling;
    MonicBiquad outputHighpass;
    Stereo invertingGain, outputGain;
};

/// K29: the guitar crunch preamp.
class CQRVCrunchPreampGuitarDSP final : public CQRVParRelations {
public:
    enum Position { kGain = 1, kMidBoost, kOutput };

    CQRVCrunchPreampGuitarDSP(double initialSampleRate, int initialBlockSize);

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    CCrunchPreampStage stage;
};
