// The oscillator, and the two pedals that are little more than it.

#include "diraru/modulation/auto_pan.h"
#include "diraru/modulation/tremolo.h"
#include "tests/diraru/modulation/measures.h"
#include "tests/support/rig.h"

namespace {
using Tremolo = Rig<CQRVTremoloDSP>;
using AutoPan = Rig<CQRVAutoPanDSP>;

// Holds an oscillator at 10 Hz in its initial waveform; each test gets a new one.
struct Lfo : testing::Test {
    Lfo() {
        lfo.setSampleRate(kTestRate);
        lfo.setRate(10);
    }

    // Reads before advancing, so the first value belongs to the current phase, and the next call
    // goes on where this one ended.
    Samples run(int frames) {
        Samples wave(frames);
        for (float& sample : wave) {
            sample = lfo.getValue().left();
            lfo.advance();
        }
        return wave;
    }

    static constexpr int kPeriod = 4800;
    CLfo lfo;
};

TEST_F(Lfo, EveryWaveformHasItsShapeAndRepeatsAtTheRate) {
    const std::pair<LfoWaveform, std::array<float, 8>> eighths[] = {
        {kWaveTriangular, {1, 0.5, 0, -0.5, -1, -0.5, 0, 0.5}},
        {kWaveLogarithmic, {-1, -0.125, 0.5, 0.875, 1, 0.875, 0.5, -0.125}},
        {kWaveRectangular, {0, 1, 1, 1, 0, -1, -1, -1}},
        {kWaveExponential, {1, 0.125, -0.5, -0.875, -1, -0.875, -0.5, 0.125}},
        {kWaveSinusoidal, {0, 0.75, 1, 0.75, 0, -0.75, -1, -0.75}},
    };
    for (const auto& [waveform, expected] : eighths) {
        lfo.setWaveform(waveform);
        lfo.reset();
        const Samples wave = run(5 * kPeriod);
        for (int eighth = 0; eighth < 8; ++eighth) {
            // An eighth is 600 samples. The tolerance of 0.02 is tight enough to tell this sine's
            // 0.75 from the 0.707 of a true one.
            EXPECT_NEAR(wave[eighth * kPeriod / 8], expected[eighth], 0.02) << waveform << " at " << eighth;
        }
        EXPECT_NEAR(cycleRate(std::span(wave).subspan(1)), 10, 0.01) << waveform;
    }
}

TEST_F(Lfo, ANewRateCarriesOnAndAnImpossibleOneIsIgnored) {
    run(kPeriod / 4);
    // Only 20 may take effect; a negative rate, half the sample rate and NaN leave it standing.
    for (float rate : {20.0f, -1.0f, 24000.0f, NAN}) lfo.setRate(rate);
    for (float sampleRate : {48000.0f, 0.0f}) lfo.setSampleRate(sampleRate);
    const Samples wave = run(kPeriod);
    EXPECT_NEAR(wave[0], 0, 0.001);
    // 600 samples are a quarter period at 20 Hz and take the triangle from 0 to -1. At the old 10
    // Hz it would have got only to -0.5.
    EXPECT_NEAR(wave[kPeriod / 8], -1, 0.01);
}

TEST_F(Lfo, StandsStillAtRateZeroAndStaysInRangeAfterwards) {
    lfo.setWaveform(kWaveSinusoidal);
    run(kPeriod / 4);
    lfo.setRate(0);
    // A quarter period brings the sine to its top, so the held value is 1. Rounding there must not
    // push it over 1 once the rate returns.
    for (float sample : run(100)) EXPECT_NEAR(sample, 1, 0.01);
    lfo.setRate(10);
    EXPECT_LE(peak(run(kPeriod)), 1);
}

TEST(Tremolo, DepthSetsTheSwingAndTempoTheRate) {
    const Audio input(noise(1, 1000, 1), noise(1, 1000, 2));
    EXPECT_EQ(Tremolo({{"Depth", 0}}).play(input), input);

    for (double sampleRate : {44100, 96000}) {
        // A constant input of 1 comes out as the gain itself, here from 0 to the square root of 2,
        // and 300 beats per minute are 5 swings a second.
        const Audio gain = Tremolo({{"Depth", 100}, {"Tempo", 300}}, sampleRate).play(ones(1, sampleRate));
        EXPECT_NEAR(std::ranges::min(gain.left), 0, 1e-4);
        EXPECT_NEAR(std::ranges::max(gain.left), 1.4142, 1e-4);
        EXPECT_NEAR(cycleRate(std::span(gain.left).subspan(1), sampleRate), 5, 0.01);
        EXPECT_EQ(gain.left, gain.right);
    }
}

TEST(AutoPan, TheGainsSwingAroundCenterAndAddUpToTwo) {
    const Audio gain = AutoPan({{"Center", 40}, {"Tempo", 240}, {"Wave shape", kWaveRectangular}}).play(ones(1));
    // The left gain swings by 1 around 1 - 0.4 = 0.6, and the right mirrors it around 1.4.
    EXPECT_NEAR(std::ranges::min(gain.left), -0.4, 1e-4);
    EXPECT_NEAR(std::ranges::max(gain.left), 1.6, 1e-4);
    EXPECT_NEAR(cycleRate(gain.left), 4, 0.01);
    // ASSERT ends the test at the first bad sample instead of reporting up to 48,000 of them.
    for (int index = 0; index < gain.frames(); ++index) ASSERT_NEAR(gain.left[index] + gain.right[index], 2, 1e-6);
}

TEST(AutoPan, KeepsTheChannelsApartUnlessToldToPanTheirSum) {
    const Audio probe({1, 0}, {0, 0.5});
    AutoPan pan({{"Stereo", 0}});
    EXPECT_EQ(pan.play(probe), probe);
    pan.dsp.panChannelsSeparately = false;
    // The sum is halved and sent to both sides: 1 and 0 give 0.5, 0 and 0.5 give 0.25.
    EXPECT_EQ(pan.play(probe), Audio({0.5, 0.25}, {0.5, 0.25}));
}
}  // namespace
