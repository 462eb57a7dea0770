/*
 * Measures the guitar power amplifier from outside: gain and ceiling for each type, the travel of
 * its knobs, and the sound left at zero volume. Gains use an input of 1e-4, far below the ceiling,
 * which a sine of amplitude 10 then drives it into.
 */
#include "diraru/drive/power_amp.h"

#include "tests/support/rig.h"

namespace {
using PowerAmp = Rig<CQRVPowerAmpGuitarDSP>;

TEST(PowerAmp, EachTypeHasItsGainAndItsCeiling) {
    // The ceiling is where one tube conducts fully and the other not at all, seen through the transformer.
    const struct {
        float type;
        double gainDb, ceiling;
    } types[] = {{0, 16.02, 0.568}, {1, 15.38, 1.03}, {2, 16.59, 0.777}, {3, 17.47, 1.08}};
    for (const auto& [type, gainDb, ceiling] : types) {
        PowerAmp amp({{"Volume", 100}, {"Presence", 0}, {"Type", type}});
        EXPECT_NEAR(amp.gainDb(1000, 1e-4), gainDb, 0.02) << type;
        EXPECT_NEAR(peak(amp.play(sine(1000, 10, 4800)).right), ceiling, 0.01) << type;
    }
}

TEST(PowerAmp, VolumeHasALogTaperAndPresenceLiftsTheUpperMids) {
    const auto gainDb = [](float volume, float presence) {
        return PowerAmp({{"Volume", volume}, {"Presence", presence}}).gainDb(4100, 1e-4);
    };
    // Half way round leaves 10^(-16.59/20) = 0.148 of the full gain, where a linear taper would
    // leave a half, or -6.02 dB.
    EXPECT_NEAR(gainDb(50, 0) - gainDb(100, 0), -16.59, 0.02);
    EXPECT_NEAR(gainDb(50, 100) - gainDb(50, 0), 13, 0.02);
}

TEST(PowerAmp, IsAllButSilentAtNoVolumeOnceTheGridsHaveSettled) {
    EXPECT_LT(peak(secondHalf(PowerAmp({{"Volume", 0}}).play(noise(1, 48000)).left)), 1e-4);
}

TEST(PowerAmp, SoundsNewAfterASuspend) {
    const Audio notes = pluckedNotes(1000, kTestRate);
    PowerAmp amp;
    amp.play(notes);
    amp.dsp.reset();
    EXPECT_EQ(amp.play(notes), PowerAmp().play(notes));
}
}  // namespace
