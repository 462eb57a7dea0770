/*
 * Shapes both channels with one second-order filter of a selectable kind. Settings go through
 * update, which designs the section, falls back to pass-through where no usable one exists, and
 * sets a separate output gain. The section then runs in double precision in render, which carries
 * two state values from block to block.
 */
#include "diraru/dynamics/parametric_eq.h"

#include "framework/biquad_section.h"
#include "framework/units.h"

namespace {
using enum CQRVParametricEQDSP::FilterType;
using Section = CQRVParametricEQDSP::Section;

// The index in this list is used as the FilterType, so both must keep the same order. The choice
// of output gain also relies on the shelves and the peak coming first.
constexpr std::string_view kFilterTypes[] = {"Low Shelf", "High Shelf", "Peak", "Low pass", "High pass", "Notch"};

constexpr ParameterInfo kParameters[] = {
    linear("Gain", -12, 12, "dB", 0.1),
    linear("Frequency", 25, 18500, "Hz"),
    linear("Q", 0.1, 3, "", 0.1),
    list("Filter Type", kFilterTypes),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {12, 1000, 1, kHighShelf}},
    {"Low Pass", {0, 800, 0.776, kLowPass}},
};
constexpr PedalInfo kPedal = {"K21", "Parametric EQ", kParameters, kPresets};

/// `root` is the square root of the gain.
Section lowShelf(double cosine, double sine, double root, double slope) {
    // Within the slider ranges the root stays real: at 12 dB and a slope of 3 the inner sum is
    // still about 0.34. At that slope it would turn negative beyond about 16.7 dB.
    const double damping = sine * std::sqrt(root * ((root + 1 / root) * (1 / slope - 1) + 2));
    const double sum = root + 1, difference = root - 1;
    const double zeros = sum - difference * cosine, poles = sum + difference * cosine;
    return {root * (zeros + damping), 2 * root * (difference - sum * cosine), root * (zeros - damping),
            poles + damping,          -2 * (difference + sum * cosine),       poles - damping};
}

/// Exchanges the low end of the spectrum with the high.
Section mirrored(Section section) {
    section.b1 = -section.b1;
    section.a1 = -section.a1;
    return section;
}

/// `angle` is the frequency in radians a frame.
Section design(int type, double angle, double gainDb, double width) {
    const double cosine = std::cos(angle), sine = std::sin(angle), root = dbToGain(gainDb / 2);
    const double byQ = sine / (2 * width);
    // The width counts octaves to each side of the centre, so 1 spans two octaves.
    const double byOctaves = sine * std::sinh(std::numbers::ln2 * width * angle / sine);
    const auto withPoles = [&](double b0, double b1, double b2, double damping) {
        return Section{b0, b1, b2, 1 + damping, -2 * cosine, 1 - damping};
    };
    switch (type) {
        case kLowShelf: return lowShelf(cosine, sine, root, width);
        // Negating the cosine designs the shelf at half the rate minus the frequency, and the
        // mirror brings it back: 1/8 of the rate is designed at 3/8.
        case kHighShelf: return mirrored(lowShelf(-cosine, sine, root, width));
        case kPeak: return withPoles(1 + byOctaves * root, -2 * cosine, 1 - byOctaves * root, byOctaves / root);
        case kLowPass: return withPoles((1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2, byQ);
        case kHighPass: return withPoles((1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2, byQ);
        default: return withPoles(1, -2 * cosine, 1, byOctaves);
    }
}

/// Divides a0 out. Pass-through unless that leaves a stable section, which a wide band near half the rate is not.
Section normalised(const Section& section) {
    const auto [b0, b1, b2, a0, a1, a2] = section;
    return hasStablePoles(a1 / a0, a2 / a0) ? Section{b0 / a0, b1 / a0, b2 / a0, 1, a1 / a0, a2 / a0} : Section{};
}
}  // namespace

CQRVParametricEQDSP::CQRVParametricEQDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVParametricEQDSP::update(bool reinit) {
    if (reinit) reset();
    const int type = choice(kFilterType);
    const double gainDb = value(kGain), cycles = value(kFrequency) / sampleRate;
    // At 32000 frames a second, 18500 Hz would be 0.58 cycles a frame, past half the rate, so the
    // signal passes unfiltered.
    section = cycles < 0.5 ? normalised(design(type, 2 * kPi * cycles, gainDb, value(kQ))) : Section{};
    // The shelves and the peak have the gain in their curve. At 12 dB the notch is multiplied by
    // about 4, and the two passes, which get half the decibels, by about 2.
    outputGain = type <= kPeak ? 1 : dbToGain(type == kNotch ? gainDb : gainDb / 2);
}

void CQRVParametricEQDSP::render(AudioBlock block) {
    const StereoDouble b0 = section.b0, b1 = section.b1, b2 = section.b2, a1 = section.a1, a2 = section.a2;
    StereoDouble first = s1, second = s2;
    for (auto frame : block) {
        const StereoDouble input(frame.in);
        const Stereo filtered = (b0 * input + first).narrowed();
        const StereoDouble output(filtered);
        // This needs the old `second`, so it comes before the next line. The feedback takes the
        // output before outputGain, which keeps that gain out of the recursion.
        first = b1 * input + second - a1 * output;
        second = b2 * input - a2 * output;
        frame.out = outputGain * filtered;
    }
    s1 = first;
    s2 = second;
}
