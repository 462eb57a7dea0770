/*
 * Sends impulses and noise through the tempo delay and reads back where the echoes land, how loud
 * they are and on which side. The beat is taken as the position of the first echo, so cases that
 * reuse one delay depend on what is still in its loops. Some reset it between runs, while others
 * check just what survives a change of tempo or a spell switched off.
 */
#include "diraru/modulation/bpm_delay.h"

#include "tests/diraru/modulation/measures.h"
#include "tests/support/rig.h"

namespace {
using Delay = Rig<CQRVBPMDelayDSP>;

int beatLength(Delay& delay, int frames) { return firstEcho(delay.play(impulse(frames)).left); }

TEST(BpmDelay, EchoesFallOnEveryBeatAndFadeBySixtyDecibelsInTheDecayTime) {
    // A beat is 0.1 s, so each loop passes three times in the decay time.
    const Samples response = Delay({{"Tempo", 600}, {"Decay", 0.6}, {"Effect Level", 100}}).play(impulse(34000)).left;
    // Two beats make one pass of 0.2 s, so a decay of 0.6 s takes 60 / 3 = 20 dB off per pass:
    // 0.5, 0.05, 0.005.
    const Echoes expected = {{4800, 0.5},    {9600, 0.5},    {14400, 0.05},  {19200, 0.05},
                             {24000, 0.005}, {28800, 0.005}, {33600, 0.0005}};
    EXPECT_EQ(response[0], 1);
    EXPECT_EQ(echoesIn(response).size(), expected.size());
    for (const auto& [position, level] : expected) EXPECT_NEAR(response[position] / level, 1, 1e-4) << position;

    const Samples single = Delay({{"Tempo", 600}, {"Decay", 0.19}}).play(impulse(34000)).left;
    EXPECT_EQ(echoesIn(single), (Echoes{{4800, 0.25}, {9600, 0.25}})) << "a decay shorter than one pass";
}

TEST(BpmDelay, StereoIsABalanceInMonoAndAPingPongInStereo) {
    struct Case {
        float mode, stereo, oddLeft, evenLeft;
    };
    // In mono the left share is 1 - stereo / 100, with 47 and 53 both landing on the middle. In
    // stereo the odd echoes have 0.5 - stereo / 200 on the left, and the even ones have the rest.
    const Case cases[] = {{0, 47, 0.5, 0.5}, {0, 46, 0.54, 0.54}, {0, 53, 0.5, 0.5}, {0, -18, 1.18, 1.18},
                          {1, 0, 0.5, 0.5},  {1, 50, 0.25, 0.75}, {1, 100, 0, 1}};
    for (const auto& [mode, stereo, oddLeft, evenLeft] : cases) {
        Delay delay({{"Tempo", 1000}, {"Effect Level", 100}, {"Mode", mode}, {"Stereo", stereo}});
        const Audio response = delay.play({Samples(6000), impulse(6000, 2)});
        for (auto [position, leftShare] : {std::pair{2880, oddLeft}, {5760, evenLeft}}) {
            EXPECT_NEAR(response.left[position], leftShare, 1e-6) << mode << ", " << stereo;
            EXPECT_NEAR(response.right[position], 1 - leftShare, 1e-6) << mode << ", " << stereo;
        }
    }
}

TEST(BpmDelay, OnlyTheVeryTopOfTheTempoKnobIsADoubling) {
    Delay delay({{"Tempo", 1200}}, 44100);
    // 882 samples are 20 ms, where 1200 beats per minute would give 2205. The same tempo reached
    // through the host, below, stays a real beat.
    EXPECT_EQ(beatLength(delay, 3000), 882);
    delay.dsp.reset();
    EXPECT_EQ(beatLength(delay.preset("Double sound"), 3000), 2204);

    delay.dsp.reset();
    delay.dsp.followHostTempo(200);
    EXPECT_EQ(beatLength(delay.set("Sync coeff", kSync1_16T), 3000), 2205);
}

TEST(BpmDelay, TheDoublingFindsRoomAfterAVeryFastTap) {
    Delay delay({{"Tempo", 60000}});
    EXPECT_EQ(beatLength(delay, 3000), 48);
    EXPECT_EQ(beatLength(delay.set("Tempo", 1200), 3000), 960);
}

TEST(BpmDelay, NoBeatIsLongerThanTwelveSeconds) {
    Delay delay({{"Sync coeff", kSync1_1}}, 8000);
    // A whole note at 1 beat per minute would take 240 s; 96,000 samples at 8 kHz are the 12 s
    // limit.
    delay.dsp.followHostTempo(1);
    EXPECT_EQ(beatLength(delay, 100'000), 96'000);
}

TEST(BpmDelay, EchoesSurviveASmallChangeOfTempo) {
    Delay delay({{"Tempo", 600}});
    delay.play(impulse(4500));
    // The position is beyond the end of the shorter loop, which restarts at once.
    const Samples response = delay.set("Tempo", 720).play(Samples(100)).left;
    // The new loop is 4000 samples long and the old position is 4500, so play restarts at the
    // impulse stored at the front.
    EXPECT_EQ(response[0], 0.25);
}

TEST(BpmDelay, ALongerBeatDoesNotBringOldSoundBack) {
    Delay delay({{"Tempo", 600}, {"Decay", 0.02}});
    delay.play(noise(1, 20000));
    // The beat shrinks from 4800 to 3200 samples, so playing silence does not by itself overwrite
    // noise stored beyond the shorter loop.
    delay.set("Tempo", 900).play(Samples(20000));
    EXPECT_EQ(peak(delay.set("Tempo", 600).play(Samples(20000)).left), 0);
}

TEST(BpmDelay, SwitchingOffEmptiesTheLoops) {
    Delay delay({{"Tempo", 600}});
    delay.play(noise(1, 10000));
    delay.dsp.setParameter(kOnOff, 1);
    // The loops are emptied while a block runs, so at least one sample must pass between switching
    // off and on.
    delay.play(Samples(1));
    delay.dsp.setParameter(kOnOff, 0);
    EXPECT_EQ(peak(delay.play(Samples(10000)).left), 0);
}
}  // namespace
