#pragma once

// The "Impact" switch of the bass chorus, flanger and phaser: the band below its frequency stays out of the effect.

#include <string_view>

#include "framework/biquad_filter.h"

inline constexpr std::string_view kThreeWayImpactLabels[] = {"Gentle |==== Full", "Gentle ==|== Full",
                                                             "Gentle ====| Full"};

/// In place of a frequency: the whole signal goes through the effect, as it does in the guitar pedals.
inline constexpr float kFullImpact = 0;

/// A silent filter of that type, which has yet to be given its frequency.
inline CBiquadFilter makeImpactFilter(BiquadType type, double sampleRate) {
    CBiquadFilter filter;
    filter.setSampleRate(static_cast<int>(sampleRate));
    filter.setType(type);
    return filter;
}
