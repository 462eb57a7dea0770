/*
 * Measures two wah pedals as filters: each case sets the knobs through a rig, then compares the
 * gain at the expected centre and at the upper band edge with the 3.4-fold peak. The edge reading
 * pins down Q, which a peak alone would not reveal. Pedal travel shows in where two outputs part,
 * and the automatic sweep in how often a sine at its top frequency swells.
 */
#include "diraru/dynamics/auto_wah.h"
#include "diraru/dynamics/pedal_wah.h"
#include "tests/support/rig.h"

namespace {
using PedalWah = Rig<CQRVPedalWahDSP>;
using AutoWah = Rig<CQRVAutoWahDSP>;

const double kPeakDb = gainToDb(3.4);

/// The upper of the two frequencies at which a band-pass is 3 dB down.
double upperEdge(double centre, double q) { return centre * (0.5 / q + std::hypot(0.5 / q, 1)); }

TEST(PedalWah, SweepsFromItsRangeToTheToeWithTheResonanceAsQ) {
    const struct {
        float pedal, resonance, range, centre;
    } cases[] = {{1, 37, 330, 328.3}, {51, 52, 400, 1000}, {100, 10, 200, 2438}};
    for (const auto& [pedal, resonance, range, centre] : cases) {
        PedalWah rig({{"Pedal", pedal}, {"Resonance", resonance}, {"Range", range}});
        EXPECT_NEAR(rig.gainDb(centre), kPeakDb, 0.02) << pedal;
        EXPECT_NEAR(rig.gainDb(upperEdge(centre, resonance / 10)), kPeakDb - 3, 0.25) << pedal;
    }
}

TEST(PedalWah, SlewsAJumpOfThePedalAndIgnoresHalfStepsOfResonance) {
    const Audio input = noise(0.5, 1000);
    const Audio toHalf = PedalWah({{"Pedal", 51}}).play(input), toToe = PedalWah({{"Pedal", 100}}).play(input);
    // Both runs get the same noise, so this is the first sample at which the pedal positions
    // differ. A slew in proportion to the distance left would part them at once.
    const auto parting = std::ranges::mismatch(toHalf.left, toToe.left).in1 - toHalf.left.begin();
    EXPECT_NEAR(parting, 100, 3);
    EXPECT_EQ(PedalWah({{"Pedal", 51}, {"Resonance", 52.5}}).play(input), toHalf);
}

TEST(AutoWah, RestsAtACentreThatFollowsTheSampleRate) {
    const std::tuple<float, double, double> cases[] = {{100, 44100, 6485}, {50, 44100, 1294}, {50, 96000, 2817}};
    for (const auto& [percent, rate, centre] : cases) {
        AutoWah rig({{"Depth", 0}, {"Center", percent}}, rate);
        EXPECT_NEAR(rig.gainDb(centre), kPeakDb, 0.01);
        EXPECT_NEAR(rig.gainDb(upperEdge(centre, 5.2)), kPeakDb - 3, 0.1);
    }
}

/// How often the level of a sine swells to the filter's peak, in the last two of three seconds.
int countSwells(AutoWah& rig, double frequency, double amplitude) {
    // About six cycles of a 2501 Hz sine fit in a window, enough to catch a crest near full
    // height. The length also divides the output evenly, which keeps subspan in range.
    constexpr int kWindow = 120;
    const Samples output = rig.play(sine(frequency, amplitude, 3 * 48000)).left;
    int swells = 0;
    bool dipped = false;
    for (size_t start = 48000; start < output.size(); start += kWindow) {
        const double gain = peak(std::span(output).subspan(start, kWindow)) / amplitude;
        // A swell counts only after a dip, and the exchange uses that dip up, so the many windows
        // around one crest add one. At 3 Hz, two seconds give 6.
        if (gain < 1.5) dipped = true;
        if (gain > 3.3) swells += std::exchange(dipped, false);
    }
    return swells;
}

TEST(AutoWah, SweepsBelowTheThresholdInModeAAndAboveItInModeB) {
    constexpr double kTopOfSweep = 1408.4 * 1.776;
    const struct {
        float mode, amplitude, sync;
        int swells;
    } cases[] = {
        {0, 0.01, kSyncOff, 6}, {0, 0.5, kSyncOff, 0}, {1, 0.01, kSyncOff, 0},
        {1, 0.5, kSyncOff, 6},  {1, 0.5, kSync1_4, 4},
    };
    for (const auto& [mode, amplitude, sync, swells] : cases) {
        AutoWah rig({{"Depth", 100}, {"Rate", 3}, {"Mode", mode}, {"Sync coeff", sync}});
        EXPECT_EQ(countSwells(rig, kTopOfSweep, amplitude), swells) << mode << " at " << amplitude;
    }
}
}  // namespace
