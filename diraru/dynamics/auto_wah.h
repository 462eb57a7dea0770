#pragma once

#include "diraru/dynamics/level_gate.h"
#include "diraru/dynamics/wah_filter.h"
#include "framework/par_relations.h"

/// A sine-like wave of parabolic arcs, made by integrating a triangle. Each turn restarts the sum, so it cannot drift.
class ParabolicOscillator {
public:
    /// Keeps the phase and the direction.
    void setFrequency(float cyclesPerFrame) {
        stepSize = 4 * cyclesPerFrame;
        step = std::copysign(stepSize, step);
    }

    float getValue() const { return output; }

    void advance() {
        triangle += step;
        output += triangle * (2 * stepSize);
        if (std::abs(triangle) < 1) return;
        triangle = std::copysign(1.0f, triangle);
        step = -triangle * stepSize;
        output = 0;
    }

private:
    float stepSize = 0, step = -0.0f;
    float triangle = 1, output = 0;
};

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

    ParabolicOscillator oscillator;
    LevelGate gate;
    ControlSignal centres;
    WahFilter filter;
};
