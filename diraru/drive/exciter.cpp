/*
 * Adds harmonics to a dry signal: a high-pass picks out the treble, a polynomial bends it, and a
 * second high-pass cleans the result before it is mixed in. `render` does this either once per
 * frame or on five interpolated phases. Both paths share the coefficients and the offset but have
 * their own filter states, and only the chosen path moves its states on.
 */
#include "diraru/drive/exciter.h"

#include "diraru/drive/tube_curve.h"

namespace {
constexpr ParameterInfo kParameters[] = {
    linear("Drive", 0, 150, "%"),
    percent("1st Harmonic"),
    percent("2nd Harmonic"),
    percent("3rd Harmonic"),
    logarithmic("Frequency", 500, 10000, "Hz", 1),
    percent("Exciter Mix"),
    percent("4nd Harmonic"),
    percent("5nd Harmonic"),
    list("x5 Oversampling", kOffOn),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {50, 50, 50, 50, 500, 50, 50, 50, 0}},                //
    {"X Cabinet", {106.6, 100, 0, 100, 2565, 61.7, 0, 29, 0}},        //
    {"Fright Bender", {105.7, 100, 42, 31, 3056, 26.1, 18, 100, 0}},  //
    {"Loudster", {70.3, 100, 38, 22, 1915, 23.1, 37, 100, 1}},        //
    {"Warm Tube", {94.6, 31, 100, 100, 1516, 50.6, 50, 50, 1}},       //
};
constexpr PedalInfo kPedal = {"K02", "Exciter", kParameters, kPresets};

/// Removes the offset that even harmonics bring.
constexpr float kPostFilterHz = 20;
// A constant term that rises by 1 adds 0.001, of which about 0.00037 is left after 100 frames.
constexpr float kOffsetGain = 0.001, kOffsetDecay = 0.99;
}  // namespace

CQRVExciterDSP::CQRVExciterDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVExciterDSP::reset() {
    for (CBiquadFilter& filter : preFilters) filter.clearState();
    for (CBiquadFilter& filter : phasePreFilters) filter.clearState();
    for (Biquad& filter : phasePostFilters) filter.clearState();
    postFilter.clearState();
    resampler.clear();
    offset = previousConstantTerm = 0;
}

void CQRVExciterDSP::update(bool reinit) {
    drive = normalizedValue(kDrive);
    mix = normalizedValue(kMix);
    oversampling = choice(kOversampling) != 0;
    setHarmonics();
    if (reinit) {
        createFilters();
        reset();
    }
    // Has to follow `createFilters`, whose new filters have not been given this frequency.
    for (CBiquadFilter& filter : preFilters) filter.setFrequency(value(kFrequency));
    for (CBiquadFilter& filter : phasePreFilters) filter.setFrequency(value(kFrequency));
}

/// Sums the first five Chebyshev polynomials, each of which turns a full-scale sine into one harmonic.
void CQRVExciterDSP::setHarmonics() {
    const float first = normalizedValue(kHarmonic1), second = normalizedValue(kHarmonic2);
    const float third = normalizedValue(kHarmonic3), fourth = normalizedValue(kHarmonic4);
    const float fifth = normalizedValue(kHarmonic5);
    // Each entry gathers one power of x from all five polynomials. With only the third harmonic at
    // 1 the result is {-3, 0, 4, 0, 0}, which is 4x³ - 3x.
    coefficients = {first - 3 * third + 5 * fifth, 2 * second - 8 * fourth, 4 * third - 20 * fifth, 8 * fourth,
                    16 * fifth};
    // The lone constants of the even polynomials: +1 in the fourth and -1 in the second.
    constantTerm = fourth - second;
}

void CQRVExciterDSP::createFilters() {
    const auto highpass = [&](BiquadType type) {
        CBiquadFilter filter;
        filter.setSampleRate(sampleRate);
        filter.setType(type);
        return filter;
    };
    preFilters.fill(highpass(kBiquadHighpass1));
    phasePreFilters.fill(highpass(kBiquadHighpass2));
    postFilter.set(designButterworthHighpassSection(kPostFilterHz, sampleRate));
    // Copies the coefficients into each phase, while every copy keeps a state of its own.
    phasePostFilters.fill(postFilter);
}

inline Stereo CQRVExciterDSP::shape(Stereo treble) const {
    return polynomialThroughOrigin(treble, coefficients) + offset;
}

inline Stereo CQRVExciterDSP::excite(Stereo input) {
    const Stereo treble = preFilters[1].process(preFilters[0].process(drive * input));
    return input + mix * postFilter.process(shape(treble));
}

inline Stereo CQRVExciterDSP::exciteOversampled(Stereo input) {
    std::array phases = resampler.interpolate(input);
    for (int phase = 0; phase < kOversamplingFactor; ++phase) {
        const Stereo treble = phasePreFilters[phase].process(drive * phases[phase]);
        // Adding to the phase itself sends the dry signal through the resampler too, so it stays
        // aligned with the harmonics.
        phases[phase] += mix * phasePostFilters[phase].process(shape(treble));
    }
    return resampler.decimate(phases);
}

void CQRVExciterDSP::render(AudioBlock block) {
    // Only a change since the last block counts. After a reset the previous term is 0, so the
    // whole constant term enters once.
    offset += kOffsetGain * (constantTerm - previousConstantTerm);
    previousConstantTerm = constantTerm;
    for (auto frame : block) {
        frame.out = oversampling ? exciteOversampled(frame.in) : excite(frame.in);
        offset *= kOffsetDecay;
    }
}
