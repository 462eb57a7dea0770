/*
 * Designs a first- or second-order filter section from a type, a frequency, a gain and a q, and
 * remembers those settings so that one can change while the others stay. `designBiquad` picks the
 * formula for the type. The methods of CBiquadFilter store what they are given and then go through
 * `design`, which recomputes the whole section from everything remembered.
 */
#include "framework/biquad_filter.h"

#include <algorithm>

#include "framework/units.h"

// The peak, the band filters and the first-order types mix the input with an all-pass of itself.
namespace {
/// A cut moves the all-pass by the gain, which makes it the mirror image of the boost.
double allpassCoefficient(double warped, double cutGain = 1) { return (warped - cutGain) / (warped + cutGain); }

// The lift adds a multiple of 1 - z^-2, which vanishes at 0 Hz and at half the sample rate, so the
// gain there stays 1. With a gain of 1 the lift is 0, and numerator and denominator match.
BiquadSection peak(double warpedWidth, double cosine, double gain) {
    const double allpass = allpassCoefficient(warpedWidth, std::min(gain, 1.0));
    const double lift = (1 + allpass) * (gain - 1) / 2;
    const double a1 = -(1 - allpass) * cosine;
    return stableSection(1 + lift, a1 / (1 + lift), -(allpass + lift) / (1 + lift), a1, -allpass);
}

BiquadSection bandpass(double warpedWidth, double cosine) {
    const double allpass = allpassCoefficient(warpedWidth);
    return stableSection((1 + allpass) / 2, 0, -1, -(1 - allpass) * cosine, -allpass);
}

// The numerator's zeros sit on the unit circle at the centre frequency, which silences it
// completely. The leading factor brings the gain at 0 Hz and at half the sample rate to 1.
BiquadSection bandstop(double warpedWidth, double cosine) {
    const double allpass = allpassCoefficient(warpedWidth);
    return stableSection((1 - allpass) / 2, -2 * cosine, 1, -(1 - allpass) * cosine, -allpass);
}

/// The sign with which the all-pass is mixed in.
enum Side { kLow = 1, kHigh = -1 };

// The sign places the zero: at half the sample rate for the low-pass, at 0 Hz for the high-pass.
BiquadSection firstOrderPass(Side side, double warped) {
    const double allpass = allpassCoefficient(warped), sign = side;
    return stableSection((1 + sign * allpass) / 2, sign, 0, allpass, 0);
}

BiquadSection firstOrderShelf(Side side, double warped, double gain) {
    const double cut = std::min(gain, 1.0), sign = side;
    // The high shelf takes the reciprocal because its corner has to move the other way for a cut
    // to mirror the boost.
    const double allpass = allpassCoefficient(warped, side == kLow ? cut : 1 / cut);
    const double lift = (1 + sign * allpass) * (gain - 1) / 2;
    return stableSection(1 + lift, (allpass + sign * lift) / (1 + lift), 0, allpass, 0);
}

/// The Butterworth polynomial with its value scaled by `low` at 0 Hz and by `high` at half the sample rate.
Quadratic shelfPolynomial(double warped, double low, double high) {
    const double middle = std::sqrt(2 * low * high) * warped, outer = low * warped * warped;
    return {high + middle + outer, 2 * (outer - high), high - middle + outer};
}

BiquadSection secondOrderShelf(Side side, double warped, double gainDb) {
    const double boost = dbToGain(std::abs(gainDb));
    const Quadratic raised = side == kLow ? shelfPolynomial(warped, boost, 1) : shelfPolynomial(warped, 1, boost);
    const Quadratic flat = shelfPolynomial(warped, 1, 1);
    // A cut is the boost's fraction turned upside down, so +6 dB followed by -6 dB cancels. At 0
    // dB both polynomials are equal.
    return gainDb > 0 ? sectionOf(raised, flat) : sectionOf(flat, raised);
}
}  // namespace

BiquadSection designBiquad(BiquadType type, double frequency, double gainDb, double q, double sampleRate) {
    const double warped = prewarp(frequency, sampleRate);
    const double cosine = std::cos(2 * kPi * frequency / sampleRate);
    switch (type) {
        case kBiquadPass: break;
        // Frequency over q is the width in Hz: 1000 Hz with a q of 2 gives 500 Hz.
        case kBiquadPeak: return peak(prewarp(frequency / q, sampleRate), cosine, dbToGain(gainDb));
        case kBiquadLowpass1: return firstOrderPass(kLow, warped);
        case kBiquadLowpass2: return designButterworthLowpassSection(frequency, sampleRate);
        case kBiquadHighpass1: return firstOrderPass(kHigh, warped);
        case kBiquadHighpass2: return designButterworthHighpassSection(frequency, sampleRate);
        case kBiquadLowShelf1: return firstOrderShelf(kLow, warped, dbToGain(gainDb));
        case kBiquadLowShelf2: return secondOrderShelf(kLow, warped, gainDb);
        case kBiquadHighShelf1: return firstOrderShelf(kHigh, warped, dbToGain(gainDb));
        case kBiquadHighShelf2: return secondOrderShelf(kHigh, warped, gainDb);
        case kBiquadBandpass: return bandpass(prewarp(q, sampleRate), cosine);
        case kBiquadBandstop: return bandstop(prewarp(frequency / q, sampleRate), cosine);
    }
    return {};
}

void CBiquadFilter::design(BiquadType newType, float hertz) {
    type = newType;
    frequency = hertz;
    section = designBiquad(type, frequency, gainDb, q, sampleRate);
    biquad.set(section);
}

void CBiquadFilter::designPeak(float centre, float decibels, float quality) {
    gainDb = decibels;
    q = quality;
    design(kBiquadPeak, centre);
}

void CBiquadFilter::designBandpass(float centre, float bandwidthHz) {
    // From here on q holds Hz. Change to a peak or a band-stop through its own design method,
    // which sets q afresh; `setType` would take the Hz for a quality.
    q = bandwidthHz;
    design(kBiquadBandpass, centre);
}

void CBiquadFilter::designBandstop(float centre, float quality) {
    q = quality;
    design(kBiquadBandstop, centre);
}

void CBiquadFilter::designLowpass(float corner, bool secondOrder) {
    design(secondOrder ? kBiquadLowpass2 : kBiquadLowpass1, corner);
}

void CBiquadFilter::designHighpass(float corner, bool secondOrder) {
    design(secondOrder ? kBiquadHighpass2 : kBiquadHighpass1, corner);
}

void CBiquadFilter::designLowShelf(float corner, float decibels, bool secondOrder) {
    gainDb = decibels;
    design(secondOrder ? kBiquadLowShelf2 : kBiquadLowShelf1, corner);
}

void CBiquadFilter::designHighShelf(float corner, float decibels, bool secondOrder) {
    gainDb = decibels;
    design(secondOrder ? kBiquadHighShelf2 : kBiquadHighShelf1, corner);
}

void CBiquadFilter::setSampleRate(float rate) {
    // Written this way round, the test refuses NaN too. An unchanged rate returns early and so
    // keeps the state.
    if (!(rate > 0) || rate == sampleRate) return;
    sampleRate = rate;
    setType(type);
}

void CBiquadFilter::setType(int newType) {
    // Relies on kBiquadPass staying first in the enum and kBiquadBandstop last.
    if (newType < kBiquadPass || newType > kBiquadBandstop) return;
    design(static_cast<BiquadType>(newType), frequency);
    clearState();
}

void CBiquadFilter::setFrequency(float hertz) {
    if (hertz > 0 && hertz < sampleRate / 2) design(type, hertz);
}

// With a type that has no gain the value is only remembered, and applies once `setType` picks a
// peak or a shelf.
void CBiquadFilter::setGain(float decibels) {
    gainDb = decibels;
    design(type, frequency);
}
