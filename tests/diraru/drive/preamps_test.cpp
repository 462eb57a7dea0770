/*
 * Checks the three guitar preamps and the bass preamp, first at the level of single triode curves
 * and then as whole pedals. Gains are read with an input so small that the triodes act linearly,
 * so the figures describe the filters and knobs alone. The later bass tests compare two pedals fed
 * the same notes, where any difference must come from the one knob or switch that was moved.
 */
#include "diraru/drive/bass_preamp.h"

#include <cmath>
#include <limits>

#include "diraru/drive/clean_preamp.h"
#include "diraru/drive/crunch_preamp.h"
#include "diraru/drive/hi_gain_preamp.h"
#include "tests/support/rig.h"

namespace {
using Clean = Rig<CQRVCleanPreampGuitarDSP>;
using Crunch = Rig<CQRVCrunchPreampGuitarDSP>;
using HiGain = Rig<CQRVHiGainPreampGuitarDSP>;
using Bass = Rig<CQRVBassPreampDSP>;

/// Too quiet to bend any curve.
constexpr double kWhisper = 1e-5;

// Each gain comes from a new pedal, so nothing rings over from one setting to the other. The
// result is positive when `to` is louder than `from`.
template <class Pedal>
double changeDb(std::string_view knob, float from, float to, double frequency) {
    return Pedal({{knob, to}}).gainDb(frequency, kWhisper) - Pedal({{knob, from}}).gainDb(frequency, kWhisper);
}

TEST(GuitarPreamps, TriodesHoldTheirListedValuesBeyondCutOffAndSaturation) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Takes the two ends of a triode's curve and the value it must hold past each. The held values
    // are compared exactly, the polynomial's own values at the ends only to 1e-6, as rounding may
    // part them slightly.
    const auto expectLimits = [=](const auto& triode, float cutOff, float atCutOff, float saturation,
                                  float atSaturation) {
        SCOPED_TRACE(testing::Message() << "cut-off at " << cutOff);
        // One lane just beyond its limit and one far beyond, on either side, to see each lane chosen for itself.
        float held[4];
        // nextafter gives the closest float past each limit, so a comparison that is off by a
        // single step is caught. The infinity in lane 1 shows that the polynomial's result is
        // really replaced there, since it could not give a finite value.
        triode(Quad(std::nextafter(cutOff, -kInfinity), -kInfinity, std::nextafter(saturation, kInfinity), 1000))
            .store(held);
        EXPECT_EQ(held[0], atCutOff);
        EXPECT_EQ(held[1], atCutOff);
        EXPECT_EQ(held[2], atSaturation);
        EXPECT_EQ(held[3], atSaturation);
        // At the limits themselves the polynomial still speaks, and meets the held values.
        EXPECT_NEAR(triode(cutOff).left(), atCutOff, 1e-6);
        EXPECT_NEAR(triode(saturation).left(), atSaturation, 1e-6);
        // The sign of a negative zero must survive. EXPECT_EQ could not tell, because -0 equals 0.
        EXPECT_TRUE(std::signbit(triode(-0.0f).left()));
    };
    expectLimits(CCleanPreampStage::kFirstTriode, -3.931192, -0.66659313, 3.5, 1);
    expectLimits(CCleanPreampStage::kSecondTriode, -2.425192775, -0.2077921, 5, 1);
    expectLimits(CCrunchPreampStage::kFirstTriode, -2.939192752, -0.37826452, 3.75, 0.9999991);
    expectLimits(CCrunchPreampStage::kSecondTriode, -1.876194887, -0.18074624, 3.75, 0.99999958);
    expectLimits(CCrunchPreampStage::kThirdTriode, -3.92348276, -0.5513311, 3.85, 0.99999458);
    expectLimits(CHiGainPreampStage::kOuterTriode, -3.533191442489624, -0.5189148, 3.75, 0.99999893);
    expectLimits(CHiGainPreampStage::kInnerTriode, -2.9487593, -0.34767684, 3.85, 0.9999912);
}

TEST(GuitarPreamps, HaveTheirSmallSignalGains) {
    EXPECT_NEAR(Clean({{"Gain", 100}, {"Bright", 0}, {"Output", 100}}).gainDb(1000, kWhisper), 26.82, 0.02);
    EXPECT_NEAR(Crunch({{"Gain", 0}, {"Mid Boost", 0}, {"Output", 100}}).gainDb(1000, kWhisper), 18.72, 0.02);
    EXPECT_NEAR(HiGain({{"Gain", 0}, {"Low Cut", 50}, {"Output", 100}}).gainDb(1000, kWhisper), 16.07, 0.02);
}

TEST(GuitarPreamps, KnobsSpanTheirRanges) {
    // A span of 60 dB is a factor of 1000 between the two ends of the knob.
    EXPECT_NEAR(changeDb<Clean>("Gain", 0, 100, 1000), 60, 0.02);
    EXPECT_NEAR(changeDb<Clean>("Output", 0, 100, 1000), 60, 0.02);
    EXPECT_NEAR(changeDb<Clean>("Bright", 0, 15, 2000), 12.12, 0.02);
    EXPECT_NEAR(changeDb<Clean>("Bright", 0, 15, 16000), 15, 0.02);
    EXPECT_NEAR(changeDb<Crunch>("Gain", 0, 100, 1000), 30, 0.02);
    EXPECT_NEAR(changeDb<Crunch>("Mid Boost", 0, 15, 2000), 15, 0.02);
    EXPECT_NEAR(changeDb<HiGain>("Gain", 0, 100, 1000), 60, 0.02);
    // Half the power at the corner, less the 0.76 dB by which this high-pass then exceeds unity.
    EXPECT_NEAR(changeDb<HiGain>("Low Cut", 50, 1000, 1000), -3.01 + 0.76, 0.02);
}

TEST(GuitarPreamps, OnlyTheCleanOneInverts) {
    // The first frame out of a positive one-frame impulse shows the polarity before any filter has
    // had time to swing back.
    EXPECT_LT(Clean().play(impulse(1, 0.01)).left[0], 0);
    EXPECT_GT(Crunch().play(impulse(1, 0.01)).left[0], 0);
    EXPECT_GT(HiGain().play(impulse(1, 0.01)).left[0], 0);
}

TEST(BassPreamp, EachSwitchPositionHasItsResponse) {
    // These switches are on at 0 and off at 1, the reverse of what one would expect when reading
    // the table.
    constexpr float kOn = 0, kOff = 1;
    const struct {
        float ultraLow, ultraHigh;
        double at40, at600, at8000;
    } responses[] = {
        {kOn, kOn, 10.52, 16.87, 21.61},
        {kOn, kOff, 10.68, 13.04, 11.32},
        {kOff, kOn, 5.15, 11.69, 16.68},
        {kOff, kOff, 4.67, 7.41, 5.69},
    };
    for (const auto& [ultraLow, ultraHigh, at40, at600, at8000] : responses) {
        SCOPED_TRACE(testing::Message() << ultraLow << ", " << ultraHigh);
        Bass pedal({{"Ultra Low", ultraLow}, {"Ultra High", ultraHigh}});
        // The three readings share one pedal, which is rebuilt only for the next pair of switch
        // positions.
        EXPECT_NEAR(pedal.gainDb(40, kWhisper), at40, 0.1);
        EXPECT_NEAR(pedal.gainDb(600, kWhisper), at600, 0.03);
        EXPECT_NEAR(pedal.gainDb(8000, kWhisper), at8000, 0.03);
    }
    EXPECT_NEAR(changeDb<Bass>("Output", 0, 100, 600), 20, 0.01);
}

TEST(BassPreamp, UltraHighHasNothingToBridgeAtFullGain) {
    const Audio notes = pluckedNotes(3000, kTestRate);
    // The comparison is exact: at full gain the two switch positions must give the same samples,
    // not merely similar ones. The last test relies on this.
    EXPECT_EQ(Bass({{"Gain", 100}, {"Ultra High", 0}}).play(notes),
              Bass({{"Gain", 100}, {"Ultra High", 1}}).play(notes));
}

TEST(BassPreamp, GainTurnsWithoutAClick) {
    Bass turned, still;
    const Samples note = sine(50, 0.05, 9600);
    for (Bass* pedal : {&turned, &still}) pedal->play(note);
    // Both pedals reach this point with the same state. A small turn of the knob may change the
    // note a little, but a cleared or jumping filter state would leave a much larger difference
    // and bring the figure below 45 dB.
    EXPECT_GT(cancellationDb(turned.set("Gain", 50.1).play(note), still.play(note)), 45);
}

TEST(BassPreamp, ThrowingASwitchClearsTheNetwork) {
    // At full gain Ultra High changes nothing else.
    Bass thrown({{"Gain", 100}}), still({{"Gain", 100}});
    const Samples note = sine(50, 0.005, 2400);
    for (Bass* pedal : {&thrown, &still}) pedal->play(note);
    // The bound is turned round here: the outputs must differ. As the switch itself is without
    // effect at full gain, only the lost state of the network can set the two apart.
    EXPECT_LT(cancellationDb(thrown.set("Ultra High", 1).play(note), still.play(note)), 30);
}
}  // namespace
