#pragma once

#include "framework/biquad_section.h"

enum BiquadType {
    kBiquadPass,
    kBiquadPeak,
    kBiquadLowpass1,
    kBiquadLowpass2,
    kBiquadHighpass1,
    kBiquadHighpass2,
    kBiquadLowShelf1,
    kBiquadLowShelf2,
    kBiquadHighShelf1,
    kBiquadHighShelf2,
    kBiquadBandpass,
    kBiquadBandstop,
};

/// The section of a type. For the band-pass, `q` is the bandwidth in Hz.
BiquadSection designBiquad(BiquadType type, double frequency, double gainDb, double q, double sampleRate);

/// A stereo section that remembers its design, so that one setting can be changed at a time.
/// Only a new sample rate or `setType` clears the state.
class CBiquadFilter {
public:
    void designPeak(float centre, float decibels, float quality);
    void designBandpass(float centre, float bandwidthHz);
    void designBandstop(float centre, float quality);
    void designLowpass(float corner, bool secondOrder);
    void designHighpass(float corner, bool secondOrder);
    void designLowShelf(float corner, float decibels, bool secondOrder);
    void designHighShelf(float corner, float decibels, bool secondOrder);

    /// Each ignores a value out of its range; for the frequency that is 0 to half the sample rate.
    void setSampleRate(float rate);
    void setType(int newType);
    void setFrequency(float hertz);
    void setGain(float decibels);

    const BiquadSection& getCoefficients() const { return section; }
    void clearState() { biquad.clearState(); }
    Stereo process(Stereo input) { return biquad.process(input); }

private:
    void design(BiquadType newType, float hertz);

    Biquad biquad;
    BiquadSection section;
    BiquadType type = kBiquadPass;
    float sampleRate = 44100;
    float frequency = 4410;
    float gainDb = 0;
    float q = 3;
};
