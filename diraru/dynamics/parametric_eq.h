#pragma once

#include "framework/par_relations.h"

/// K21: one second-order section of six shapes, in double precision because it reaches down to 25 Hz.
class CQRVParametricEQDSP final : public CQRVParRelations {
public:
    enum Position { kGain = 1, kFrequency, kQ, kFilterType };
    /// "Q" is the slope of a shelf, half the bandwidth in octaves of the peak and the notch, and the Q of the others.
    /// The last three have no gain of their own, and take "Gain" as an output gain: the two passes take half its dB.
    enum FilterType { kLowShelf, kHighShelf, kPeak, kLowPass, kHighPass, kNotch };

    /// (b0 + b1 z^-1 + b2 z^-2) / (a0 + a1 z^-1 + a2 z^-2)
    struct Section {
        double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    };

    CQRVParametricEQDSP(double initialSampleRate, int initialBlockSize);
    void reset() override { s1 = s2 = 0.0; }

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    Section section;  ///< With a0 divided out.
    float outputGain = 1;
    StereoDouble s1, s2;
};
