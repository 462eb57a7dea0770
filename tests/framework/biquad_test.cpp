/*
 * Checks filter designs by their frequency response, and the classes that run them by their state.
 * A design is loaded into a filter, an impulse is sent through, and the level is read at 0 Hz, at
 * 1 kHz and at half the sample rate. The later tests cover which setters a running filter accepts,
 * when it forgets its past, and whether a cascade matches its sections run one after another.
 */
#include <gtest/gtest.h>

#include "framework/biquad_cascade.h"
#include "framework/biquad_filter.h"
#include "tests/support/signals.h"

namespace {
// Half power is 10 * log10(0.5) dB. kSilent is a marker rather than a target: a measured null
// never reaches minus infinity, so the check below turns it into a limit of -80 dB.
constexpr double kNyquist = kTestRate / 2, kHalfPower = -3.0103, kSilent = -HUGE_VAL;

void expectResponse(const BiquadSection& section, double atZero, double atOneKilohertz, double atNyquist) {
    Biquad biquad;
    biquad.set(section);
    // The impulse is overwritten with its own response, long enough for a 1 kHz design to die
    // away.
    Samples response = impulse(8192);
    for (float& sample : response) sample = biquad.process(sample).right();
    for (const auto& [frequency, expected] :
         {std::pair{0.0, atZero}, {1000.0, atOneKilohertz}, {kNyquist, atNyquist}}) {
        if (expected == kSilent) {
            EXPECT_LT(responseDb(response, frequency), -80) << frequency << " Hz";
        } else {
            EXPECT_NEAR(responseDb(response, frequency), expected, 0.01) << frequency << " Hz";
        }
    }
}

TEST(Biquad, EveryTypeHasItsResponse) {
    // A shelf's corner is at the mean of the powers on its two sides: 9.26 dB for a 12 dB shelf.
    const struct {
        BiquadType type;
        // A 12 dB boost is a power of 15.85, whose mean with 1 is 8.42, or 9.255 dB. A cut mirrors
        // the boost, so its corner has the same figure with the sign reversed.
        double gainDb, atZero, atCorner, atNyquist;
    } types[] = {
        {kBiquadPass, 12, 0, 0, 0},
        {kBiquadPeak, 12, 0, 12, 0},
        {kBiquadPeak, -12, 0, -12, 0},
        {kBiquadLowpass1, 0, 0, kHalfPower, kSilent},
        {kBiquadLowpass2, 0, 0, kHalfPower, kSilent},
        {kBiquadHighpass1, 0, kSilent, kHalfPower, 0},
        {kBiquadHighpass2, 0, kSilent, kHalfPower, 0},
        {kBiquadLowShelf1, 12, 12, 9.255, 0},
        {kBiquadLowShelf1, -12, -12, -9.255, 0},
        {kBiquadLowShelf2, 12, 12, 9.255, 0},
        {kBiquadLowShelf2, -12, -12, -9.255, 0},
        {kBiquadHighShelf1, 12, 0, 9.255, 12},
        {kBiquadHighShelf1, -12, 0, -9.255, -12},
        {kBiquadHighShelf2, 12, 0, 9.255, 12},
        {kBiquadHighShelf2, -12, 0, -9.255, -12},
        {kBiquadBandpass, 0, kSilent, 0, kSilent},
        {kBiquadBandstop, 0, 0, kSilent, 0},
    };
    for (const auto& [type, gainDb, atZero, atCorner, atNyquist] : types) {
        // The helper's own messages name only the frequency, so the trace adds which design
        // failed.
        SCOPED_TRACE(testing::Message() << "type " << type << " at " << gainDb << " dB");
        expectResponse(designBiquad(type, 1000, gainDb, type == kBiquadBandpass ? 500 : 2, kTestRate), atZero, atCorner,
                       atNyquist);
    }
}

TEST(Biquad, RecipesHaveTheirResponses) {
    expectResponse(designPeakSection(9, 1000, 2, kTestRate), 0, 9, 0);
    expectResponse(designPeakSection(-9, 1000, 2, kTestRate), 0, -9, 0);
    // This high-pass ends 0.804 dB above unity, and its corner is half power below that level.
    expectResponse(designHighpassPoleSection(1000, kTestRate), kSilent, kHalfPower + 0.804, 0.804);
    // 6.02 dB is a gain of 2 at the corner, which is 1 / (2 * 0.25).
    expectResponse(designSvfHighpassSection(1000, 0.25, kTestRate), kSilent, 6.02, 0.328);
}

TEST(Biquad, AnUnstableDesignPassesThroughAndAnAliasedOneIsKept) {
    // 30 kHz is above half the sample rate, where the design turns unstable; the default section
    // stands for passing the input through. A gain of NaN ends up there too.
    EXPECT_EQ(designButterworthLowpassSection(30000, 48000), BiquadSection{});
    EXPECT_EQ(designSvfHighpassSection(20000, 0.9, 48000), BiquadSection{});
    EXPECT_EQ(designPeakSection(NAN, 1000, 1, 48000), BiquadSection{});
    // 49 kHz at a rate of 48 kHz folds back to 1 kHz and yields a stable section, so it is kept
    // and has its corner there.
    expectResponse(designButterworthLowpassSection(49000, 48000), 0, kHalfPower, kSilent);
}

TEST(BiquadFilter, RetuningKeepsTheStateAndANewRateClearsIt) {
    CBiquadFilter filter;
    filter.designLowpass(1000, true);
    filter.process(1.0f);
    filter.setFrequency(2000);
    filter.setGain(6);
    // The state has to survive this call, unlike the move to 96000 further down, so 44100 must
    // count as no change.
    filter.setSampleRate(44100);
    filter.setType(12);
    // Zero and half the sample rate are out of range, as type 12 is, and none of them may disturb
    // the design.
    for (float ignored : {0.0f, 22050.0f}) filter.setFrequency(ignored);
    EXPECT_EQ(filter.getCoefficients(), designButterworthLowpassSection(2000, 44100));
    // Silence in and sound out means the tail of the first sample is still held.
    EXPECT_NE(filter.process(0.0f).left(), 0);

    filter.setSampleRate(96000);
    EXPECT_EQ(filter.getCoefficients(), designButterworthLowpassSection(2000, 96000));
    EXPECT_EQ(filter.process(0.0f).left(), 0);
}

TEST(BiquadCascade, SoundsLikeItsSectionsInTurnInBlocksOfAnyLength) {
    const BiquadSection sections[] = {designButterworthLowpassSection(5000, kTestRate),
                                      designPeakSection(9, 1000, 2, kTestRate),
                                      designButterworthHighpassSection(800, kTestRate)};
    const Audio input(noise(1, 500, 1), noise(1, 500, 2));
    Audio expected = input;
    for (const BiquadSection& section : sections) {
        Biquad biquad;
        biquad.set(section);
        // Input and output point to the same memory, so each section filters the result of the one
        // before.
        const AudioBlock block = {
            {&expected.left[0], &expected.right[0]}, {&expected.left[0], &expected.right[0]}, 500};
        for (auto frame : block) frame.out = biquad.process(frame.in);
    }
    // Blocks of 1 and 2 frames are shorter than the chain of three sections, and 500 is no
    // multiple of 7.
    for (int blockSize : {1, 2, 7, 500}) {
        BiquadCascade<3> cascade;
        cascade.set(sections);
        const Audio output = processInBlocks(input, blockSize, [&](float** in, float** out, int frames) {
            cascade.process({{in[0], in[1]}, {out[0], out[1]}, frames});
        });
        // The two routes may round differently, so the difference has to be 100 dB down rather
        // than zero.
        EXPECT_GT(cancellationDb(output, expected), 100) << blockSize;
    }
}
}  // namespace
