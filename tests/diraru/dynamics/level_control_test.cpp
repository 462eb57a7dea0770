/*
 * Checks the gain in decibels and then the routing, using a probe of two frames that shows where
 * each input ends up and with what sign.
 */
#include "diraru/dynamics/level_control.h"

#include "tests/support/rig.h"

namespace {
using LevelControl = Rig<CQRVLevelControlDSP>;

TEST(LevelControl, GainIsTrueInDecibelsAndMutesAtTheBottom) {
    for (float gainDb : {12.0f, 0.0f, -6.0f, -59.5f}) {
        EXPECT_NEAR(LevelControl({{"Gain", gainDb}}).gainDb(1000), gainDb, 0.001);
    }
    EXPECT_EQ(peak(LevelControl({{"Gain", -60}}).play(noise(1, 256)).left), 0);
}

TEST(LevelControl, PresetsRouteEachInputWhereTheirNamesSay) {
    // One frame with only a left input, then one with only a right.
    const Audio probe({1, 0}, {0, 1});
    const std::pair<const char*, Audio> routings[] = {
        {"Default", {{1, 0}, {0, 1}}},   {"Wide Stereo", {{1, -0.5}, {-0.5, 1}}}, {"Mono", {{0.5, 0.5}, {0.5, 0.5}}},
        {"Both to L", {{1, 1}, {0, 0}}}, {"Both to R", {{0, 0}, {1, 1}}},
    };
    for (const auto& [preset, expected] : routings)
        EXPECT_EQ(LevelControl().preset(preset).play(probe), expected) << preset;

    // The left input goes fully right, the right one to the middle, and then each side loses half
    // of the other. The second frame is 0.5 on both sides, and 0.5 - 0.25 = 0.25.
    const Audio crossedAndWide = LevelControl({{"Left", 100}, {"Right", 50}, {"Stereo Mode", 1}}).play(probe);
    EXPECT_EQ(crossedAndWide, Audio({-0.5, 0.25}, {1, 0.25}));
}
}  // namespace
