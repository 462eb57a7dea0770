#pragma once

#include "framework/biquad_filter.h"

/// One of the fixed filters around a drive pedal's clipper.
struct VoicingFilterSpec {
    BiquadType type;  ///< A peak or a shelf.
    int frequency;
    int gainTenthsDb;
    int bandwidthSemitones = 0;  ///< Of a peak.
};

BiquadSection designVoicingFilter(const VoicingFilterSpec& spec, float sampleRate);
