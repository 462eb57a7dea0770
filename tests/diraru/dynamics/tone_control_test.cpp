/*
 * Runs the same checks over all the guitar and bass tone circuits, handing each one to the check
 * as a new pedal. The checks cover the band of each knob, stability at extreme settings, and when
 * the state of the filters is kept or dropped.
 */
#include "diraru/dynamics/tone_control.h"

#include "tests/support/rig.h"

namespace {
using GuitarTone = Rig<CQRVToneControlGuitarDSP>;
using BassTone = Rig<CQRVToneControlBassDSP>;

/// Calls `check(rig, hasMid)` with a new pedal for each of the nine circuits.
template <class Check>
void forEveryCircuit(Check check) {
    for (float type : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "guitar type " << type);
        // Guitar type 2 and bass type 0 are the circuits without a working "Mid".
        check(GuitarTone().set("Type", type), type != 2);
    }
    for (float type : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "bass type " << type);
        check(BassTone().set("Type", type), type != 0);
    }
}

TEST(ToneControl, EachKnobLiftsItsOwnBand) {
    forEveryCircuit([](auto& rig, bool hasMid) {
        const auto lift = [&](const char* knob, double frequency) {
            const double low = rig.set(knob, 10).gainDb(frequency), high = rig.set(knob, 90).gainDb(frequency);
            // The knob goes back to the middle, so that the next knob is measured from the same
            // starting point.
            rig.set(knob, 50);
            return high - low;
        };
        EXPECT_GT(lift("Bass", 40), 3);
        EXPECT_GT(lift("Treble", 8000), 3);
        EXPECT_LT(std::abs(lift("Bass", 8000)), 1.5);
        const double midLift = lift("Mid", 600);
        // Where there is no mid control, turning the knob must leave the gain as it was.
        EXPECT_TRUE(hasMid ? midLift > 2 : std::abs(midLift) < 1e-3) << midLift;
        const double before = rig.gainDb(1000);
        EXPECT_NEAR(rig.set("Volume", -12).gainDb(1000), before - 12, 1e-3);
    });
}

TEST(ToneControl, IsStableInEveryCornerOfItsKnobs) {
    forEveryCircuit([](auto& rig, bool) {
        for (float bass : {0, 1, 99, 100}) {
            for (float mid : {0, 70, 100}) {
                for (float treble : {0, 50, 100}) {
                    rig.set("Bass", bass).set("Mid", mid).set("Treble", treble).dsp.setSampleRate(kTestRate);
                    // One rig passes through all 36 corners. An unstable filter would still ring
                    // or grow in the second half, long after the impulse.
                    EXPECT_LT(peak(secondHalf(rig.play(impulse(4800)).left)), 0.01)
                        << bass << ' ' << mid << ' ' << treble;
                }
            }
        }
    });
}

TEST(ToneControl, SoundsTheSameWhicheverTypeCameBefore) {
    const Audio input = noise(0.5, 2000);
    BassTone travelled({{"Bass", 100}, {"Treble", 0}, {"Type", 3}}), fresh({{"Bass", 100}, {"Treble", 0}, {"Type", 2}});
    travelled.play(input);
    // The match is exact, so nothing of type 3's state or coefficients may survive the change of
    // type.
    EXPECT_EQ(travelled.set("Type", 2).play(input), fresh.play(input));
}

TEST(ToneControl, TurningAKnobKeepsTheState) {
    const Audio input = sine(110, 0.5, 2000);
    GuitarTone turned, still;
    turned.play(input);
    still.play(input);
    // A knob, unlike the type, must not clear the state: after so small a turn the outputs should
    // nearly cancel, which a restart from zero would prevent.
    EXPECT_GT(cancellationDb(turned.set("Treble", 50.01).play(input), still.play(input)), 60);
}
}  // namespace
