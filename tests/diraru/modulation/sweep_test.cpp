// The choruses, flangers and phasers.

#include "diraru/modulation/chorus.h"
#include "diraru/modulation/flanger.h"
#include "diraru/modulation/phaser.h"
#include "tests/diraru/modulation/measures.h"
#include "tests/support/rig.h"

namespace {
using Chorus = Rig<CQRVChorusDSP>;
using Flanger = Rig<CQRVFlangerDSP>;
using Phaser = Rig<CQRVPhaserDSP>;

/// The delay of a fully wet chorus at each moment: a ramp comes out lower by just that much.
Audio delaysOf(Chorus& chorus, double seconds) {
    Samples ramp(framesIn(seconds));
    // A line delayed by d samples gives n - d at sample n, so ramp minus output is d. This holds
    // for fractional delays too, as interpolating along a straight line is exact.
    for (size_t index = 0; index < ramp.size(); ++index) ramp[index] = index;
    Audio delays = chorus.set("Mix", 100).play(ramp);
    for (Samples* side : {&delays.left, &delays.right}) {
        std::ranges::transform(ramp, *side, side->begin(), std::minus());
        // 10 ms are 480 samples, more than the longest delay expected below, 288 + 83.5.
        side->erase(side->begin(), side->begin() + framesIn(0.01));  // While the line fills.
    }
    return delays;
}

TEST(Chorus, WithoutDepthIsADelayOfSixMilliseconds) {
    for (auto [sampleRate, delay] : {std::pair{44100, 265}, {48000, 288}, {192000, 1152}}) {
        const Samples response = Chorus({{"Depth", 0}, {"Mix", 25}}, sampleRate).play(impulse(3000)).right;
        EXPECT_EQ(response[0], 0.75);
        // Comparing the whole map also proves that the delay is a whole number of samples: 264.6
        // at 44.1 kHz becomes 265, with no second echo from interpolation.
        EXPECT_EQ(echoesIn(response), (Echoes{{delay, 0.25}}));
    }
}

TEST(Chorus, StereoMovesTheSwingFromTheRightTapToTheLeft) {
    Chorus chorus({{"Depth", 100}, {"Stereo", 100}, {"Rate", 4}});
    const Audio delays = delaysOf(chorus, 1);
    // The two swings, 1.74 and 0.26 ms, add up to 2 ms, so what Stereo adds on the left it takes
    // from the right. Both sides stay centred on 6 ms.
    for (auto [side, swing] : {std::pair{&delays.left, 1.74 * 48}, {&delays.right, 0.26 * 48}}) {
        EXPECT_NEAR(std::ranges::min(*side), 288 - swing, 0.1);
        EXPECT_NEAR(std::ranges::max(*side), 288 + swing, 0.1);
        EXPECT_NEAR(cycleRate(*side), 4, 0.01);
    }
}

TEST(Flanger, FxTuneSetsTheDelayAndRegenerationTheRepeats) {
    for (auto [tune, delay, regeneration, feedback] : {std::tuple{0.f, 576, 0.f, 0.1}, {100, 53, 100, 0.88}}) {
        // 1200 samples are just enough for the second repeat of the longest delay, at 2 * 576 =
        // 1152.
        const Samples response =
            Flanger({{"Depth", 0}, {"Fx Tune", tune}, {"Regeneration", regeneration}}).play(impulse(1200)).left;
        EXPECT_FLOAT_EQ(response[0], 0.58);
        EXPECT_EQ(firstEcho(response), delay);
        EXPECT_FLOAT_EQ(response[delay], 0.5);
        // The second echo has been through the feedback once more, which ranges from 0.1 to 0.88
        // over the knob.
        EXPECT_FLOAT_EQ(response[2 * delay], 0.5 * feedback);
    }
}

TEST(Flanger, SweepsItsWholeRangeAsASineOnTheLeftAndATriangleOnTheRight) {
    // At full depth the sweep is the same wherever Fx Tune stands: 314 samples, give or take 261.5.
    const std::tuple<double, int, int> delaysAtPhase[] = {{0.125, 510, 445}, {0.25, 575, 575}, {0.75, 53, 53}};
    for (const auto& [phase, left, right] : delaysAtPhase) {
        Flanger flanger({{"Depth", 100}, {"Fx Tune", 70}, {"Rate", 1}});
        // The impulse goes in `right` samples early, so that its echo leaves the line just as the
        // sweep reaches the wanted phase. The left echo may come up to 65 samples later, which at
        // 1 Hz moves it by less than the tolerance.
        flanger.play(Samples(framesIn(phase) - right));
        const Audio response = flanger.play(impulse(700));
        EXPECT_NEAR(firstEcho(response.left), left, 2) << phase;
        EXPECT_NEAR(firstEcho(response.right), right, 2) << phase;
    }
}

TEST(Phaser, HasThreeNotchesAndResonanceLiftsThePeaks) {
    // Six stages with a corner at 222.8 Hz are in antiphase where each turns by 30, 90 or 150 degrees.
    const Samples response = Phaser({{"Depth", 0}, {"Resonance", 0}}).play(impulse(8000)).left;
    for (double notch : {59.7, 222.8, 830.7}) EXPECT_LT(responseDb(response, notch), -45) << notch;
    // Between the notches each stage turns by 60 or 120 degrees, so six of them make whole turns
    // and the phased signal adds up with the dry one.
    for (double crest : {128.6, 385.8}) EXPECT_NEAR(responseDb(response, crest), 0, 0.01) << crest;

    Phaser resonant({{"Depth", 0}, {"Resonance", 100}, {"Mix", 100}});
    // Full resonance feeds back 0.75, and a constant input passes the stages unchanged, so it
    // builds up to 1 / 0.25 = 4.
    EXPECT_NEAR(resonant.play(ones(1)).left.back(), 1 / (1 - 0.75), 0.001);
}

TEST(Phaser, TheSweepReachesItsTopAndRateZeroHoldsItThere) {
    Phaser phaser({{"Depth", 100}, {"Resonance", 0}, {"Rate", 1}});
    phaser.play(Samples(framesIn(0.25)));
    // A quarter of a second at 1 Hz is the top of the sweep. It must stand still for the reading,
    // or the notch would move away while the gain is measured.
    EXPECT_LT(phaser.set("Rate", 0).gainDb(2844), -45);
}

/// With the sweep at rest, what the pedal adds to its input must be 3 dB weaker at `crossover` than at full Impact.
template <class Dsp>
void expectCrossover(float position, double crossover) {
    const auto changeDb = [&](float impact) {
        Samples response = Rig<Dsp>({{"Depth", 0}, {"Impact", impact}}).play(impulse(12000)).left;
        // Taking out the input impulse leaves what the pedal changes, which is then compared with
        // position 2, full Impact.
        response[0] -= 1;
        return responseDb(response, crossover);
    };
    EXPECT_NEAR(changeDb(position) - changeDb(2), -3.01, 0.05) << crossover;
}

TEST(Impact, TheEffectIsThreeDecibelsWeakerAtTheCrossover) {
    for (auto [position, crossover] : {std::pair{0, 400}, {1, 140}}) {
        expectCrossover<CQRVChorusBassDSP>(position, crossover);
    }
    for (auto [position, crossover] : {std::pair{0, 400}, {1, 120}}) {
        expectCrossover<CQRVFlangerBassDSP>(position, crossover);
    }
}

TEST(Impact, ThePhasedBandIsFilteredTwiceAndTheLowBandPasses) {
    for (auto [position, crossover] : {std::pair{0.f, 400}, {1, 160}, {2, 100}}) {
        Rig<CQRVPhaserBassDSP> phaser({{"Depth", 0}, {"Resonance", 0}, {"Mix", 100}, {"Impact", position}});
        Samples response = phaser.play(impulse(12000)).left;
        EXPECT_NEAR(responseDb(response, 0), 0, 0.01);

        CBiquadFilter lowBand;
        lowBand.setSampleRate(kTestRate);
        lowBand.designLowpass(crossover, false);
        // The filters are linear, so subtracting the low band's own impulse response leaves the
        // phased band alone. Its stages turn phase without changing level, so two filterings show
        // as 2 * -3.01 dB at the crossover.
        for (size_t index = 0; index < response.size(); ++index)
            response[index] -= lowBand.process(index ? 0.f : 1.f).left();
        EXPECT_NEAR(responseDb(response, crossover), -6.02, 0.05) << crossover;
    }
}

TEST(Impact, AtFullTheBassPedalsAreTheGuitarPedals) {
    const Audio notes = pluckedNotes(6000, kTestRate);
    EXPECT_EQ(Rig<CQRVChorusBassDSP>({{"Impact", 2}}).play(notes), Chorus().play(notes));
    EXPECT_EQ(Rig<CQRVFlangerBassDSP>({{"Impact", 2}}).play(notes), Flanger().play(notes));
    // The phaser has one more crossover than the other two, so its full position is 3 rather than
    // 2.
    EXPECT_EQ(Rig<CQRVPhaserBassDSP>({{"Impact", 3}}).play(notes), Phaser().play(notes));
}

template <class Dsp>
void expectSyncToStandInForRate() {
    const Audio notes = pluckedNotes(6000, kTestRate);
    // Quarter notes at 120 beats per minute come at 2 Hz, and triplets are 1.5 times as fast.
    // Exact equality requires both routes to give the same rate.
    EXPECT_EQ(Rig<Dsp>({{"Sync coeff", kSync1_4T}}).play(notes), Rig<Dsp>({{"Rate", 3}}).play(notes));
}

TEST(Sync, QuarterTripletsAt120BeatsAreThreeHertz) {
    expectSyncToStandInForRate<CQRVChorusBassDSP>();
    expectSyncToStandInForRate<CQRVFlangerDSP>();
    expectSyncToStandInForRate<CQRVPhaserDSP>();
}
}  // namespace
