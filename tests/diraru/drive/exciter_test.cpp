/*
 * Tests the exciter through the rig, largely by playing sines and reading single frequencies from
 * the second half of the output, after the start has died away. Harmonic levels are compared with
 * their knobs, and oversampling is checked for its delay, symmetry and weaker aliases. The unmixed
 * signal and a reset pedal must match their references exactly.
 */
#include "diraru/drive/exciter.h"

#include "tests/support/rig.h"

namespace {
using Exciter = Rig<CQRVExciterDSP>;

// Index i names the knob for the multiple i + 1 of the input frequency; the first test relies on
// this order.
constexpr std::string_view kHarmonics[] = {"1st Harmonic", "2nd Harmonic", "3rd Harmonic", "4nd Harmonic",
                                           "5nd Harmonic"};

TEST(Exciter, AFullScaleSineGetsEachHarmonicInTheAmountSet) {
    // At their corner the two high-passes halve the sine, so this one reaches the shaper at full scale.
    const Samples input = sine(1000, 2, 24000);
    // All different, so that swapped knobs would fail.
    const float amounts[] = {90, 70, 50, 30, 10};
    Exciter exciter({{"Drive", 150}, {"Frequency", 1000}, {"Exciter Mix", 50}});
    for (int i = 0; i < 5; ++i) exciter.set(kHarmonics[i], amounts[i]);

    Samples added = exciter.play(input).left;
    // Subtracting the dry input leaves only what the exciter added, including its part at the
    // input's own frequency.
    std::ranges::transform(added, input, added.begin(), std::minus());
    for (int i = 0; i < 6; ++i) {
        // A mix of 50 halves each percentage, so 90 becomes 90 / 200 = 0.45. The sixth multiple
        // has no knob and must be absent; the condition also keeps amounts from being read past
        // its end.
        EXPECT_NEAR(amplitudeAt(secondHalf(added), 1000 * (i + 1)), i < 5 ? amounts[i] / 200 : 0, 1e-3) << i + 1;
    }
}

TEST(Exciter, WithoutMixIsTheDrySignal) {
    const Audio notes = pluckedNotes(1000, kTestRate);
    EXPECT_EQ(Exciter({{"Exciter Mix", 0}}).play(notes), notes);
}

TEST(Exciter, OversamplingDelaysTheDrySignalByFourFrames) {
    const Samples response = Exciter({{"Exciter Mix", 0}, {"x5 Oversampling", 1}}).play(impulse(32)).left;
    EXPECT_EQ(std::ranges::max_element(response) - response.begin(), 4);
    EXPECT_NEAR(responseDb(response, 4000), 0, 1);
    // Equal values on both sides of frame 4 mean that every frequency is delayed alike. Distance 4
    // reaches back to frame 0.
    for (int distance = 1; distance <= 4; ++distance) EXPECT_NEAR(response[4 - distance], response[4 + distance], 1e-6);
}

TEST(Exciter, OversamplingKeepsTheHarmonicsAndDropsTheirAliases) {
    const auto play = [](float oversampling) {
        Exciter exciter({{"Drive", 150}, {"x5 Oversampling", oversampling}});
        return exciter.play(sine(7000, 1, 9600)).left;
    };
    const Samples plain = play(0), oversampled = play(1);
    const auto changeDb = [&](double frequency) {
        return gainToDb(amplitudeAt(secondHalf(oversampled), frequency) / amplitudeAt(secondHalf(plain), frequency));
    };
    // The second harmonic of 7000 Hz must survive oversampling nearly unchanged.
    EXPECT_NEAR(changeDb(14000), 0, 3);
    // The fifth harmonic, 35000 Hz, folds down to the sample rate minus 35000, and this alias must
    // drop by more than 10 dB.
    EXPECT_LT(changeDb(kTestRate - 5 * 7000), -10);
}

TEST(Exciter, AnEvenHarmonicsOffsetArrivesAsAFaintTransient) {
    // The other even harmonic is off so that its offset does not mix with this one.
    Exciter exciter({{"Exciter Mix", 100}, {"2nd Harmonic", 100}, {"4nd Harmonic", 0}});
    // The input is silence, so whatever comes out stems from the offset.
    const Samples output = exciter.play(Samples(24000)).left;
    EXPECT_NEAR(output[0], -0.001, 1e-5);
    EXPECT_LT(peak(secondHalf(output)), 1e-9);
}

TEST(Exciter, SoundsNewAfterASuspend) {
    const Audio notes = pluckedNotes(1000, kTestRate);
    for (const char* preset : {"Fright Bender", "Warm Tube"}) {
        Exciter exciter;
        exciter.preset(preset).play(notes);
        exciter.dsp.reset();
        // The reset pedal keeps its preset, so the new one needs the same preset for a fair
        // comparison.
        EXPECT_EQ(exciter.play(notes), Exciter().preset(preset).play(notes)) << preset;
    }
}
}  // namespace
