/*
 * Checks that the octave voices land on the right pitch, by asking how much of the output's level
 * lies at the expected frequency. This is repeated over notes and sample rates, after broken
 * samples and after minutes of play. The rest covers mixing, reset and the pitch shifter on its
 * own.
 */
#include "diraru/dynamics/octaver.h"

#include "tests/support/rig.h"

namespace {
using Octaver = Rig<CQRVOctaverDSP>;

/// The share of the settled signal's level that lies at one frequency.
double purity(const Samples& samples, double frequency, double rate = kTestRate) {
    // The first third is dropped, as it holds the delay and the build-up of the voice.
    const auto settled = std::span(samples).subspan(samples.size() / 3);
    // A sine's amplitude over the square root of 2 is its rms, so a pure tone at the frequency
    // gives 1 and anything else lowers it.
    return amplitudeAt(settled, frequency, rate) / kSqrt2 / rms(settled);
}

struct OctaverVoice : testing::TestWithParam<std::pair<const char*, double>> {};
INSTANTIATE_TEST_SUITE_P(, OctaverVoice, testing::Values(std::pair("Under Stand", 0.5), std::pair("Stand Up", 2.0)));

TEST_P(OctaverVoice, IsTrueOnEveryNoteFromE2ToE6) {
    const auto [preset, factor] = GetParam();
    // Semitones are counted from A 4 at 440 Hz, so -29 is 82.4 Hz and 19 is 1318.5 Hz.
    for (int semitones = -29; semitones <= 19; ++semitones) {
        const double pitch = 440 * std::exp2(semitones / 12.0);
        const Audio output = Octaver({}, 44100).preset(preset).play(sine(pitch, 0.2, 18000, 44100));
        EXPECT_GT(purity(output.left, pitch * factor, 44100), 0.9) << pitch;
    }
}

TEST_P(OctaverVoice, IsTrueAtEveryFrameSizeAndRecoversFromBrokenSamples) {
    const auto [preset, factor] = GetParam();
    for (double rate : {8000, 11025, 22050, 32000, 96000, 192000}) {
        Octaver rig({}, rate);
        rig.preset(preset).play(Samples{NAN, INFINITY, 3e38f});
        EXPECT_GT(purity(rig.play(sine(440, 0.2, rate * 0.7, rate)).left, 440 * factor, rate), 0.9) << rate;
    }
}

TEST(Octaver, KeepsItsPitchWhereAnUnwrappedPhaseWouldSoonLoseIt) {
    // A high bin at a low rate gathers phase as fast as can be: an unwrapped float would be too coarse in a minute.
    Octaver rig({}, 8000);
    rig.preset("Stand Up");
    const Audio second = sine(1901, 0.2, 8000, 8000);
    for (int seconds = 0; seconds < 120; ++seconds) rig.play(second);
    // The octave above 1901 Hz is 3802 Hz, still under half the rate of 8000.
    EXPECT_GT(purity(rig.play(second).left, 3802, 8000), 0.99);
}

TEST(Octaver, MixesTheCleanSignalWithoutDelay) {
    const Audio input({1, -0.5}, {0.25, 0});
    EXPECT_EQ(Octaver({{"Lower Octave Level", 0}, {"Upper Octave Level", 0}}).play(input),
              Audio({0.5, -0.25}, {0.125, 0}));
}

TEST(Octaver, ShiftsTheSumOfBothSidesAndForgetsItOnReset) {
    const Samples note = sine(330, 0.25, 6000), silence(6000);
    Octaver rig;
    const Audio fromBoth = rig.preset("Where Is").play(note);
    rig.dsp.reset();
    // 0.25 on each side and 0.5 on one side have the same sum, so the outputs match exactly if
    // reset leaves nothing of the first note.
    EXPECT_EQ(rig.play({silence, sine(330, 0.5, 6000)}), fromBoth);
    EXPECT_EQ(fromBoth.left, fromBoth.right);
}

TEST(PitchShifter, AtUnisonIsADelayOfOneFrame) {
    const Samples input = pluck(196, 0.5, 12000, 44100);
    Samples output(input.size());
    CPitchShifter(44100, 6, 0).process(input.data(), output.data(), input.size());
    Samples delayed(2048);
    // The expected output is 2048 frames of silence followed by the input at 1.5 times its level.
    for (size_t index = 0; delayed.size() < input.size(); ++index) delayed.push_back(1.5f * input[index]);
    EXPECT_GT(cancellationDb(output, delayed), 35);
}
}  // namespace
