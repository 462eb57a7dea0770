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

/// A section in front of the clipper, which brings its rounding noise forward, so the arithmetic is part of the sound:
/// products in double precision, state in single.
class VoicingSection {
public:
    void set(const BiquadSection& section) {
        gain = section.gain;
        b1 = section.b1;
        b2 = section.b2;
        a1 = section.a1;
        a2 = section.a2;
    }

    void clearState() { s1 = s2 = 0.0f; }

    Stereo process(Stereo input) {
        const Stereo output = input + s1;
        const StereoDouble wideInput(input), wideOutput(output);
        s1 = (b1 * wideInput + StereoDouble(s2) - a1 * wideOutput).narrowed();
        s2 = (b2 * wideInput - a2 * wideOutput).narrowed();
        return gain * output;
    }

private:
    StereoDouble b1, b2, a1, a2;
    Stereo gain, s1, s2;
};
