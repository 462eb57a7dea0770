/*
 * Drives both gates with steady levels and compares the last frame out with the level in, which
 * gives the gain at that moment. The rigs keep their state between calls, so a test often first
 * opens or closes a gate and then times its way back. The noise gate is also made to learn its
 * threshold from the input.
 */
#include "diraru/dynamics/expander_gate.h"
#include "diraru/dynamics/noise_gate.h"
#include "tests/support/rig.h"

namespace {
using NoiseGate = Rig<CQRVNoiseGateDSP>;
using ExpanderGate = Rig<CQRVExpanderGateDSP>;

/// What is left of a step after its time from 10 to 90 %.
const double kLeftOfAStep = std::exp(-2.2);

// The time is rounded to whole frames, and the next call carries on from the state this one
// leaves. The level must not be zero, as the result is divided by it.
template <class Pedal>
double gainAfter(Pedal& rig, float level, double milliseconds) {
    return rig.play(Samples(std::lround(milliseconds * kTestRate / 1000), level)).left.back() / level;
}

float learnedThreshold(NoiseGate& rig) { return rig.dsp.findParameter(CQRVNoiseGateDSP::kThreshold)->value(); }

TEST(NoiseGate, OpensAndClosesAtTheThresholdInItsTimes) {
    NoiseGate rig({{"Threshold Level", -40}, {"Attack", 2}, {"Release", 500}});
    // -40 dB is 0.01, so 0.0099 lies just under the threshold and 0.0101 further down just over
    // it.
    EXPECT_LT(gainAfter(rig, 0.0099f, 100), 1e-6);
    EXPECT_TRUE(rig.dsp.activityLamp);
    // An exponential needs ln 9, about 2.2, time constants to go from 10 to 90 %. After the attack
    // time exp(-2.2) = 0.11 of the step is left, so the gain is 0.89.
    EXPECT_NEAR(gainAfter(rig, 1, 2), 1 - kLeftOfAStep, 0.01);
    EXPECT_NEAR(gainAfter(rig, 0.0101f, 100), 1, 1e-4);
    EXPECT_FALSE(rig.dsp.activityLamp);
    EXPECT_NEAR(gainAfter(rig, 0.001f, 500), kLeftOfAStep, 0.001);
}

TEST(NoiseGate, LearnsThePeakOfOneSecond) {
    Samples spoilt = sine(100, 0.5, 48000);
    // The infinite sample must not count: the expected -6.02 dB is the peak of the sine alone.
    spoilt[10] = INFINITY;
    const std::pair<Samples, double> cases[] = {
        {sine(100, 2, 48000), 6.02}, {Samples(48000), -70}, {sine(100, 0.01, 48000), -40}, {spoilt, -6.02}};
    NoiseGate rig;
    for (const auto& [input, thresholdDb] : cases) {
        rig.set("Learn", 1).play(input);
        EXPECT_TRUE(rig.dsp.learning);
        // Learning ends with the first frame after the 48000, and the level of that frame, 10,
        // must not enter the result.
        rig.play(Samples(1, 10));
        EXPECT_FALSE(rig.dsp.learning);
        EXPECT_EQ(rig.dsp.findParameter(CQRVNoiseGateDSP::kLearn)->value(), 0);
        EXPECT_NEAR(learnedThreshold(rig), thresholdDb, 0.01);
    }
}

TEST(NoiseGate, GatesWhatItHasLearnedAndResumesAnInterruptedMeasurement) {
    NoiseGate rig({{"Learn", 1}});
    rig.play(noise(0.1, 30000));
    rig.set("Learn", 0).play(noise(1, 30000));
    // 30000 frames were measured before the pause and 18000 are still due, with one more to end
    // it. The louder noise in between is not counted, which leaves the peak of 0.1, or -20 dB.
    rig.set("Learn", 1).play(Samples(18001));
    EXPECT_NEAR(learnedThreshold(rig), -20, 0.01);
    EXPECT_LT(peak(secondHalf(rig.play(noise(0.1, 48000)).left)), 1e-4);
}

TEST(ExpanderGate, TurnsDownByItsRatioBelowTheThreshold) {
    // The envelope of a steady input settles at 40/41 of it.
    const struct {
        // The gains fit a cut of ratio / (50 - ratio) dB for each dB below the threshold. A ratio
        // of 37.5 gives 3, so 20 dB below means -60 dB, or 0.001, and at 50 the gate shuts fully.
        // The last row is the exception: with the threshold at -60 nothing is turned down.
        float thresholdDb, ratio, envelopeDb, gain;
    } cases[] = {
        {-20, 25, -19, 1}, {-20, 25, -40, 0.1}, {-20, 37.5, -40, 0.001},
        {-20, 0, -40, 1},  {-20, 50, -20.1, 0}, {-60, 50, -80, 1},
    };
    for (const auto& [thresholdDb, ratio, envelopeDb, gain] : cases) {
        ExpanderGate rig({{"Treshold Level", thresholdDb}, {"Ratio", ratio}, {"Attack Time", 1}, {"Release Time", 0}});
        // The factor 41/40 makes up for the envelope's shortfall. The tolerance follows the gain,
        // and its tiny constant leaves room where the gain is 0.
        EXPECT_NEAR(gainAfter(rig, dbToGain(envelopeDb) * 41 / 40, 50), gain, gain * 1e-3 + 1e-20) << ratio;
        EXPECT_EQ(rig.dsp.activityLamp, gain < 1) << ratio;
    }
}

TEST(ExpanderGate, OpensInTheAttackTimeAndClosesInTheReleaseTime) {
    ExpanderGate rig({{"Treshold Level", -6}, {"Ratio", 25}, {"Attack Time", 50}, {"Release Time", 100}});
    EXPECT_NEAR(gainAfter(rig, 1, 50), 1 - kLeftOfAStep, 0.005);
    // The gate is opened fully first, so that the release starts from a gain of 1.
    gainAfter(rig, 1, 500);
    EXPECT_NEAR(gainAfter(rig, 1e-30f, 104), kLeftOfAStep, 0.005);  // The envelope itself takes 4 ms to fall.
}

TEST(ExpanderGate, ListensToTheLouderSideAndStaysClosedInDigitalSilence) {
    ExpanderGate rig({{"Treshold Level", -20}, {"Ratio", 50}});
    const Samples loud(9600, 0.5f), quiet(9600, 0.01f);
    EXPECT_NEAR(rig.play({quiet, loud}).left.back(), 0.01, 1e-5);
    EXPECT_NEAR(rig.play({loud, quiet}).right.back(), 0.01, 1e-5);

    rig.play(Samples(48000));
    EXPECT_TRUE(rig.dsp.activityLamp);
    rig.dsp.setParameter(kOnOff, 1);
    rig.play(quiet);
    // The quiet signal is still below the threshold of 0.1, so the lamp goes out because of kOnOff
    // alone.
    EXPECT_FALSE(rig.dsp.activityLamp);
}
}  // namespace
