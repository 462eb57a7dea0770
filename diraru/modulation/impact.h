#pragma once

#include <string_view>

#include "framework/biquad_filter.h"

inline constexpr std::string_view kThreeWayImpactLabels[] = {"Gentle |==== Full", "Gentle ==|== Full",
                                                             "Gentle ====| Full"};

/// In place of a frequency: the whole signal goes through the effect, as it does in the guitar pedals.
inline constexpr float kFullImpact = 0;

/// The high-pass behind the "Impact" switch of the bass chorus, flanger and phaser. What it takes away stays out of the
/// effect, and reaches the output as it is.
class ImpactFilter {
public:
    /// Leaves it silent.
    void prepare(BiquadType highpassType, double sampleRate) {
        highpass.setSampleRate(static_cast<int>(sampleRate));
        highpass.setType(highpassType);
    }

    void setFrequency(float hertz) {
        splitsBands = hertz != kFullImpact;
        highpass.setFrequency(hertz);
    }

    void clearState() { highpass.clearState(); }
    Stereo upperBand(Stereo input) { return splitsBands ? highpass.process(input) : input; }

private:
    CBiquadFilter highpass;
    bool splitsBands = false;
};
