#pragma once

#include "diraru/drive/polyphase_resampler.h"
#include "framework/biquad_filter.h"
#include "framework/par_relations.h"

/// K02: adds chosen amounts of the first five harmonics of the treble, made by Chebyshev polynomials.
class CQRVExciterDSP final : public CQRVParRelations {
public:
    enum Position {
        kDrive = 1,
        kHarmonic1,
        kHarmonic2,
        kHarmonic3,
        kFrequency,
        kMix,
        kHarmonic4,
        kHarmonic5,
        kOversampling,
    };

    CQRVExciterDSP(double initialSampleRate, int initialBlockSize);

    void reset() override;

private:
    static constexpr int kOversamplingFactor = 5, kResamplerTaps = 25;

    void update(bool reinit) override;
    void render(AudioBlock block) override;

    void setHarmonics();
    void createFilters();
    Stereo shape(Stereo treble) const;
    Stereo excite(Stereo input);
    Stereo exciteOversampled(Stereo input);

    Stereo drive, mix;
    bool oversampling = false;

    std::array<Stereo, 5> coefficients;  ///< Of the shaper, in rising powers from the first.
    /// The shaper's constant term is not added; only its changes are, as a faint `offset` that dies away.
    float constantTerm = 0, previousConstantTerm = 0;
    Stereo offset;

    std::array<CBiquadFilter, 2> preFilters;
    Biquad postFilter;

    /// Each phase has its own filters, which therefore run at the host's rate.
    std::array<CBiquadFilter, kOversamplingFactor> phasePreFilters;
    std::array<Biquad, kOversamplingFactor> phasePostFilters;
    CPolyphaseResampler<kOversamplingFactor, kResamplerTaps> resampler;
};
