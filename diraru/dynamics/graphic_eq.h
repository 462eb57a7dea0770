#pragma once

#include "framework/biquad_cascade.h"
#include "framework/par_relations.h"

/// Six bell bands and a high shelf in series, and an output gain.
class GraphicEqualiser : public CQRVParRelations {
public:
    static constexpr int kBands = 7;
    enum Position { kFirstBand = 1, kOutput = kFirstBand + kBands };
    using Frequencies = std::array<float, kBands>;

    void reset() override;

protected:
    GraphicEqualiser(const PedalInfo& pedal, const Frequencies& bandFrequencies, double initialSampleRate,
                     int initialBlockSize);

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    const Frequencies frequencies;
    BiquadCascade<kBands> cascade;
    /// A band at 0 dB is switched off. Its state waits here, and it carries on from that when it comes back.
    std::array<bool, kBands> enabled = {};
    std::array<MonicBiquad::State, kBands> parkedStates;
};

/// K16
class CQRVGraphicEQGuitarDSP final : public GraphicEqualiser {
public:
    CQRVGraphicEQGuitarDSP(double initialSampleRate, int initialBlockSize);
};

/// K18
class CQRVGraphicEQBassDSP final : public GraphicEqualiser {
public:
    CQRVGraphicEQBassDSP(double initialSampleRate, int initialBlockSize);
};
