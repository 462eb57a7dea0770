#pragma once

#include "diraru/modulation/swept_delay.h"
#include "framework/par_relations.h"

/// A pedal built around a SweptDelay. What is left to the choruses and flangers is to set its sweep and its gains.
class CQRVSweptDelayBase : public CQRVParRelations {
public:
    void reset() override { delay.clear(); }

protected:
    CQRVSweptDelayBase(const PedalInfo& pedal, double initialSampleRate, int initialBlockSize, SweptDelay circuit)
        : CQRVParRelations(pedal, initialSampleRate, initialBlockSize), delay(std::move(circuit)) {}

    /// `freeRate` counts while sync is "Off".
    void updateCircuit(bool reinit, int lineTenths, BiquadType impactHighpass, float freeRate) {
        if (reinit) delay.prepare(samplesInTenths(lineTenths), impactHighpass, sampleRate);
        delay.impact.setFrequency(impactFrequency());
        delay.oscillator.setFrequency(syncedHertz().value_or(freeRate), sampleRate);
    }

    /// The whole number of samples nearest to a time in tenths of a millisecond.
    int samplesInTenths(int tenths) const { return (tenths * static_cast<int>(sampleRate) + 5000) / 10000; }

    SweptDelay delay;

private:
    virtual float impactFrequency() const { return kFullImpact; }
    void render(AudioBlock block) override { delay.process(block); }
};
