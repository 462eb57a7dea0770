#include "diraru/dynamics/compressor.h"

#include "tests/support/rig.h"

namespace {
using Compressor = Rig<CQRVCompressorDSP>;

/// The gain at the end of a steady input.
double gainAfter(Compressor& rig, float level, int frames = 96000) {
    return gainToDb(rig.play(Samples(frames, level)).left.back() / level);
}

TEST(Compressor, FollowsItsRatioAboveTheThreshold) {
    const struct {
        float ratio, autoGain, levelDb, gainDb;
        bool lamp;
    } cases[] = {
        {4, 0, -21, 0, false}, {4, 0, -18, -1.5, false}, {4, 0, 0, -15, true},      {2, 0, 0, -10, true},
        {1, 0, 0, 0, false},   {50, 0, 0, -20, true},    {4, 1, -30, 14.85, false}, {50, 1, 0, -0.2, false},
    };
    for (const auto& [ratio, autoGain, levelDb, gainDb, lamp] : cases) {
        Compressor rig({{"Treshold Level", -20}, {"Ratio", ratio}, {"Auto Gain", autoGain}, {"Attack Time", 0}});
        EXPECT_NEAR(gainAfter(rig, dbToGain(levelDb), 192000), gainDb, 0.02) << ratio << " at " << levelDb;
        EXPECT_EQ(rig.dsp.activityLamp, lamp) << ratio << " at " << levelDb;
    }
}

TEST(Compressor, HearsPositivePeaksOfEitherSideAndTurnsBothDown) {
    Compressor rig({{"Treshold Level", -20}, {"Ratio", 50}, {"Auto Gain", 0}});
    EXPECT_NEAR(gainAfter(rig, -1), 0, 0.001);
    EXPECT_NEAR(rig.play({Samples(96000, 0.01f), Samples(96000, 1)}).left.back(), 0.001, 2e-5);

    rig.dsp.reset();
    EXPECT_NEAR(gainAfter(rig, 0.01f, 1), 0, 0.001);
}

TEST(Compressor, ClampsDownInTheAttackTimeAndLetsGoInTheReleaseTime) {
    Compressor rig({{"Treshold Level", -40}, {"Ratio", 50}, {"Auto Gain", 0}, {"Attack Time", 10}});
    rig.play(impulse(1));
    // The times are those from 10 to 90 %, in which an exponential falls by 19.1 dB. The target is at -40 dB.
    EXPECT_NEAR(gainAfter(rig, 1e-4f, 480), -18.4, 0.2);
    EXPECT_NEAR(gainAfter(rig, 1e-4f, 28800), -40 + 19.1, 0.3);
}

TEST(Compressor, TurnsDownFromTheFirstFrameOverTheThreshold) {
    // A new peak lowers the target, so the gain falls at the slower of the two speeds, here that of the release.
    const double falling = 2200 / kTestRate / 20;
    // The first loud frame, in each place that it can take among four.
    for (int silent = 1; silent <= 8; ++silent) {
        Compressor rig(
            {{"Treshold Level", -20}, {"Ratio", 50}, {"Auto Gain", 0}, {"Attack Time", 0}, {"Release Time", 20}});
        Samples step(silent + 1, 1);
        std::fill_n(step.begin(), silent, 0.0f);
        // Ten times over the threshold, the limiter's target is a tenth.
        EXPECT_NEAR(rig.play(step).left.back(), 1 - falling * (1 - 0.1), 1e-6)
            << "after " << silent << " silent frames";
    }
}
}  // namespace
