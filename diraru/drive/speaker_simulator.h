/*
 * Passes the sample rate, the chosen cabinet and the volume, turned from decibels into a gain, to
 * the `Cabinet` given as template argument, which does all the audio work.
 */
#pragma once

#include "diraru/drive/cabinet_filter.h"
#include "framework/par_relations.h"
#include "framework/units.h"

/// The body of both speaker simulators: a choice of cabinets and a volume.
template <class Cabinet>
class CSpeakerSimulator : public CQRVParRelations {
public:
    // Positions count from 1, so a derived pedal's parameter list must begin with the volume in
    // dB.
    enum Position { kVolume = 1, kSpeakerType };

protected:
    CSpeakerSimulator(const PedalInfo& pedal, double initialSampleRate, int initialBlockSize)
        : CQRVParRelations(pedal, initialSampleRate, initialBlockSize) {
        initialise();
    }

private:
    void update(bool reinit) override {
        if (reinit) cabinet.setSampleRate(sampleRate);
        cabinet.setModel(choice(kSpeakerType));
        cabinet.setGain(dbToGain(value(kVolume)));
    }

    void render(AudioBlock block) override { cabinet.process(block); }

    Cabinet cabinet;
};

inline constexpr ParameterInfo kCabinetVolume = linear("Volume", -40, 20, "dB", 0.5);
