#pragma once

#include "diraru/dynamics/level_gate.h"
#include "diraru/dynamics/wah_filter.h"
#include "framework/par_relations.h"
#include "framework/triangle_oscillator.h"

/// K15: a band-pass swept by an oscillator, while the playing is below "Sensitivity" (mode A) or above it (mode B).
class CQRVAutoWahDSP final : public CQRVParRelations {
public:
    enum Position { kSensitivity = 1, kRate, kDepth, kCenter, kMode, kSync, kTap };

    CQRVAutoWahDSP(double initialSampleRate, int initialBlockSize);
    void reset() override;

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;
    void sweep(AudioBlock slice);

    float centre = 0, reach = 0;  ///< In Hz.
    bool sweepsWhileLoud = false;

    TriangleOscillator oscillator{1, TriangleOscillator::kFalling};
    LevelGate gate;
    ControlSignal centres;
    WahFilter filter;
};
