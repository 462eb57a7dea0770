/*
 * Measures the graphic and parametric equalisers mostly through their impulse responses, read at
 * the centre, the edge and far away from each band. Other tests ask for exact samples where a
 * filter should do nothing at all: at flat settings, with a band at zero, or tuned to half the
 * sample rate or higher.
 */
#include "diraru/dynamics/graphic_eq.h"
#include "diraru/dynamics/parametric_eq.h"
#include "tests/support/rig.h"

namespace {
using GuitarEq = Rig<CQRVGraphicEQGuitarDSP>;
using ParametricEq = Rig<CQRVParametricEQDSP>;
using enum CQRVParametricEQDSP::FilterType;

template <class Dsp>
void expectBands(const GraphicEqualiser::Frequencies& frequencies) {
    for (int band = 0; band < GraphicEqualiser::kBands; ++band) {
        for (float gainDb : {12, -18}) {
            // Each gain of each band gets a new rig, so only one slider is ever away from its
            // default.
            Rig<Dsp> rig({{"Output", -6}});
            rig.dsp.findParameter(GraphicEqualiser::kFirstBand + band)->setValue(gainDb);
            // The impulse of 1000 adds 60 dB, which keeps the response far above the 1e-7 that the
            // equaliser puts in place of exact zeros. gainAt takes off those 60 dB and the -6 dB
            // of "Output": a boost of 12 dB is read as 66.
            const Samples response = rig.play(impulse(24000, 1000)).right;
            const auto gainAt = [&](double frequency) { return responseDb(response, frequency) - 60 + 6; };
            const bool shelf = band == GraphicEqualiser::kBands - 1;
            // The last band is a shelf, so its full gain is found near the top of the spectrum and
            // not at its own frequency.
            EXPECT_NEAR(gainAt(shelf ? 23000 : frequencies[band]), gainDb, 0.05) << frequencies[band];
            EXPECT_NEAR(gainAt(frequencies[band] / 50), 0, 0.1) << frequencies[band];
            // The corner of a shelf, and the edge of a bell, are 3 dB short of a large boost or cut.
            const double edge = frequencies[band] * (shelf ? 1 : 1.19);
            EXPECT_NEAR(gainAt(edge), gainDb > 0 ? 9.25 : -15.05, 0.2) << frequencies[band];
        }
    }
}

TEST(GraphicEq, EachSliderActsAtItsFrequency) {
    expectBands<CQRVGraphicEQGuitarDSP>({85, 200, 400, 800, 1600, 3200, 6400});
    expectBands<CQRVGraphicEQBassDSP>({50, 120, 400, 500, 800, 4500, 10000});
}

TEST(GraphicEq, IsTransparentWhenFlatButForExactZeros) {
    EXPECT_EQ(GuitarEq().play(Audio({0.5, 0}, {0, -1})), Audio({0.5, 1e-7f}, {1e-7f, -1}));
}

TEST(GraphicEq, ABandAtZeroIsOffAtOnceAndLaterCarriesOnWhereItStopped) {
    const Audio input(noise(0.5, 500, 1), noise(0.5, 500, 2));
    for (const char* band : {"Gain 200 Hz", "Gain 3.2 kHz"}) {
        GuitarEq interrupted({{band, 12}}), steady({{band, 12}});
        interrupted.play(input);
        steady.play(input);
        EXPECT_EQ(interrupted.set(band, 0).play(input), input);
        // The state must be frozen while the band is off, neither cleared nor fed. The interrupted
        // pedal has played the input three times by now, yet must match the second pass of the
        // steady one.
        EXPECT_EQ(interrupted.set(band, 12).play(input), steady.play(input));
    }
}

TEST(ParametricEq, HasSixShapes) {
    // At 200 Hz with "Gain" 12 and "Q" 1: the gains in dB at 5, 100, 200, 400 and 20000 Hz.
    constexpr double kProbes[] = {5, 100, 200, 400, 20000}, kGone = -50;
    const std::pair<float, std::array<double, 5>> shapes[] = {
        {kLowShelf, {12, 11.1, 6, 0.9, 0}},   {kHighShelf, {0, 0.9, 6, 11.1, 12}},   {kPeak, {0, 6, 12, 6, 0}},
        {kLowPass, {6, 6.9, 6, -5.1, kGone}}, {kHighPass, {kGone, -5.1, 6, 6.9, 6}}, {kNotch, {12, 9, kGone, 9, 12}},
    };
    for (const auto& [type, gains] : shapes) {
        const Audio response = ParametricEq({{"Frequency", 200}, {"Filter Type", type}}).play(impulse(8000));
        for (size_t probe = 0; probe < gains.size(); ++probe) {
            // A notch or a deep stop band can reach minus infinity, so all that lies below kGone
            // counts as kGone.
            const double gainDb = std::max(responseDb(response.right, kProbes[probe]), kGone);
            EXPECT_NEAR(gainDb, gains[probe], 0.06) << type << " at " << kProbes[probe];
        }
    }
    // At its corner a low-pass has a gain equal to its Q, and 20 * log10(2) = 6.02.
    EXPECT_NEAR(ParametricEq({{"Gain", 0}, {"Q", 2}, {"Filter Type", kLowPass}}).gainDb(1000), 6.02, 0.01);
}

TEST(ParametricEq, PassesThroughFromHalfTheSampleRateUp) {
    const Audio input = noise(1, 100);
    for (float type : {kLowShelf, kHighShelf, kPeak, kLowPass, kHighPass, kNotch}) {
        // At a rate of 8000 these are exactly half of it and a value beyond.
        for (float frequency : {4000, 9000}) {
            const float gainDb = type <= float{kPeak} ? 12 : 0;
            ParametricEq rig({{"Gain", gainDb}, {"Frequency", frequency}, {"Filter Type", type}}, 8000);
            EXPECT_EQ(rig.play(input), input) << type;
        }
    }
}
}  // namespace
