/*
 * Feeds the tuner plucked strings and sines and reads back the note name, frequency and deviation
 * that it publishes. A reading appears once in 4097 frames and is steadied over several, so tests
 * of accuracy play many analyses before they look. The sound itself must pass unchanged.
 */
#include "diraru/dynamics/auto_tuner.h"

#include "tests/support/rig.h"

namespace {
using Tuner = Rig<CQRVAutoTunerDSP>;

constexpr int kAnalysis = 4097;
/// Long enough for the steadied reading to come to rest.
constexpr int kSettling = 32 * kAnalysis;

TEST(AutoTuner, SpellsNotes) {
    // Notes count semitones from C 0, so 57 = 4 * 12 + 9 is A 4. The sharp follows the octave, a
    // two-digit octave takes the place of the space, and -1 stands for no note.
    const std::pair<int, const char*> notes[] = {{-1, ""},     {0, "C 0"},  {16, "E 1"}, {49, "C 4#"}, {57, "A 4"},
                                                 {58, "A 4#"}, {59, "B 4"}, {53, "F 4"}, {126, "F10#"}};
    for (const auto& [note, text] : notes) EXPECT_EQ(makeNoteText(note), text);
}

struct AutoTunerAtRate : testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, AutoTunerAtRate, testing::Values(44100, 48000));

TEST_P(AutoTunerAtRate, NamesEveryPluckedNoteFromE1ToE6) {
    constexpr int kE1 = 16, kE2 = 28, kE6 = 76, kA4 = 57, kPluckLength = 7 * kAnalysis;
    for (int note = kE1; note <= kE6; ++note) {
        const double pitch = 440 * std::exp2((note - kA4) / 12.0);
        const Audio plucked = pluck(pitch, 0.3, kPluckLength, GetParam());
        Tuner rig({}, GetParam());
        for (int repeat = 0; repeat < 4; ++repeat) rig.play(plucked, kPluckLength);
        EXPECT_EQ(rig.dsp.getNoteName(), makeNoteText(note));
        // Below E2 only the name is checked, not the fine pitch.
        if (note < kE2) continue;
        EXPECT_NEAR(1200 * std::log2(rig.dsp.frequency / pitch), 0, 1) << note;
        EXPECT_NEAR(rig.dsp.deviation, 0, 0.5) << note;
    }
}

TEST(AutoTuner, MeasuresTheDeviationFromItsReferenceInUnitsOfTwoCents) {
    // The unit is a fiftieth of the way to the next semitone, counted in hertz. With A4 at 435 the
    // next note lies 25.87 Hz higher; 440 is 5 Hz up, and 50 * 5 / 25.87 = 9.66.
    const std::tuple<float, const char*, double> cases[] = {
        {442, "A 4", -4.03}, {435, "A 4", 9.66}, {415, "A 4#", 0.62}};
    for (const auto& [a4, name, deviation] : cases) {
        Tuner rig({{"A4", a4}});
        rig.play(sine(440, 0.2, kSettling));
        EXPECT_EQ(rig.dsp.getNoteName(), name);
        EXPECT_NEAR(rig.dsp.deviation, deviation, 0.1);
    }
}

TEST(AutoTuner, PassesTheSoundAndPublishesOncePerAnalysis) {
    Tuner rig;
    const CParameter& shown = *rig.dsp.findParameter(CQRVAutoTunerDSP::kToneFrequency);
    // One frame short of an analysis, and on the right side only, to show that this side is heard
    // too.
    const Audio rightOnly(Samples(kAnalysis - 1), sine(330, 0.2, kAnalysis - 1));
    EXPECT_EQ(rig.play(rightOnly), rightOnly);
    EXPECT_EQ(shown.value(), 440);
    EXPECT_EQ(rig.dsp.getNoteName(), "");
    // This single frame completes the 4097 and brings the first reading.
    rig.play(Samples(1));
    EXPECT_NEAR(shown.value(), 330, 0.1);

    rig.play(sine(330, 0.2, kSettling));
    rig.play(Samples(4 * kAnalysis));
    EXPECT_EQ(shown.value(), 0);
    EXPECT_EQ(rig.dsp.frequency, 0);
    // Silence clears the frequency but leaves the last name standing.
    EXPECT_EQ(rig.dsp.getNoteName(), "E 4");
}

TEST(AutoTuner, ReadsAgainAfterBrokenSamplesAndAnImpossibleReference) {
    Tuner rig;
    for (float a4 : {0, -5}) {
        rig.set("A4", a4).play(sine(440, 0.2, 2 * kAnalysis));
        EXPECT_EQ(rig.dsp.getNoteName(), "");
        EXPECT_EQ(rig.dsp.deviation, 0);
    }
    // A value that is not finite, or overflows when squared, would spoil a running average for
    // good if it got in.
    for (float broken : {NAN, INFINITY, 1e30f}) rig.play(impulse(kAnalysis, broken));
    rig.set("A4", 440).play(sine(220, 0.2, kSettling));
    EXPECT_EQ(rig.dsp.getNoteName(), "A 3");
}
}  // namespace
