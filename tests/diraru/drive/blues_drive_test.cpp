/*
 * Measures the pedal from outside through the rig: its gain at two frequencies for several knob
 * settings, the shape of its clipper, and how an output change is spread over blocks. The clipper
 * test first works out the gain in front of the clipper, so its points do not depend on that gain.
 */
#include "diraru/drive/blues_drive.h"

#include "tests/support/rig.h"

namespace {
using BluesDrive = Rig<CQRVBluesDriveGuitarDSP>;

TEST(BluesDrive, GainAndColorShapeTheSoundBelowClipping) {
    const struct {
        float gain, color;
        double at200, at4000;
    } responses[] = {{100, 0, 17.76, 17.55}, {100, 100, 20.60, 35.24}, {5, 50, -11.21, -21.96}};
    for (const auto& [gain, color, at200, at4000] : responses) {
        BluesDrive pedal({{"Gain", gain}, {"Color", color}});
        EXPECT_NEAR(pedal.gainDb(200, 1e-4), at200, 0.03) << gain << ", " << color;
        EXPECT_NEAR(pedal.gainDb(4000, 1e-4), at4000, 0.03) << gain << ", " << color;
    }
    EXPECT_EQ(peak(BluesDrive({{"Gain", 0}}).play(noise(1, 256)).left), 0);
}

TEST(BluesDrive, TheClipperInvertsAndBendsFromItsKneeToFullScale) {
    // In the first frame each filter is a plain gain, so that frame traces the clipper.
    const auto firstFrame = [](float input) { return BluesDrive().play(impulse(1, input)).left[0]; };
    // Drives the clipper far past its knee. The input is negative because the clipper inverts,
    // which makes this limit positive.
    const float fullScale = firstFrame(-100);
    ASSERT_GT(fullScale, 0);
    // Finds the input that arrives at the clipper as 1. The quiet probe gives the overall slope,
    // and the clipper's straight part has slope 1.11906, as 0.5 to 0.55953 shows.
    const float atOne = 1e-4f * 1.11906f * fullScale / firstFrame(-1e-4f);
    for (const auto& [input, output] :
         {std::pair{0.5f, 0.55953}, {0.85193f, 0.95336}, {0.9f, 0.97839}, {1.0f, 0.99564}, {2.0f, 1.0}}) {
        EXPECT_NEAR(firstFrame(input * atOne) / fullScale, -output, 1e-4) << input;
        EXPECT_NEAR(firstFrame(-input * atOne) / fullScale, output, 1e-4) << input;
    }
}

TEST(BluesDrive, OutputArrivesOverThreeBlocks) {
    BluesDrive turned, still;
    turned.set("Output", 80);
    const Samples block = noise(0.1, BluesDrive::kBlockSize);
    // Both pedals hear the same noise, so the ratio shows the knob alone. The fourth block repeats
    // 18 dB to prove that the change has settled.
    for (double riseDb : {6, 9, 18, 18}) {
        EXPECT_NEAR(gainToDb(rms(turned.play(block).left) / rms(still.play(block).left)), riseDb, 0.001);
    }
}
}  // namespace
