/*
 * Checks the reverb from its parts up to the whole. The comb and all-pass filters are driven
 * directly with a short-slice impulse and compared with exact echo values, while the full pedal is
 * judged through a rig by when reflections and tail arrive, how fast the tail fades and how the
 * knobs shape it. Most measurements build a new reverb, because a tail left from an earlier sound
 * would mix with the next.
 */
#include "diraru/modulation/reverb.h"

#include <utility>

#include "tests/diraru/modulation/measures.h"
#include "tests/support/rig.h"

namespace {
using Reverb = Rig<CQRVReverbDSP>;
// The number of each room is sent as the value of "Mode", so the order here must stay that of the
// pedal's own list.
enum Room { kSmallRoom, kBigRoom, kHall, kLongHall, kSpring, kVerb, kTunnel };

/// Sends an impulse through `process(slice, frames)`, in slices of an awkward length.
template <class Process>
Samples impulseResponse(int frames, Process process) {
    // Seven divides neither 300 nor 5, the buffer lengths used below, so the delay lines have to
    // wrap in the middle of a slice. The 5-sample line is even shorter than a slice.
    constexpr int kAwkward = 7;
    Samples response;
    // Only the first slice carries the impulse; each later one starts as zeros and is overwritten
    // in place by its output.
    for (Slice slice = {1}; std::ssize(response) < frames; slice = {}) {
        process(slice, kAwkward);
        response.insert(response.end(), slice.begin(), slice.begin() + kAwkward);
    }
    response.resize(frames);
    return response;
}

TEST(CombFilter, RepeatsThroughItsLowPass) {
    CCombFilter comb;
    comb.setBuffer(300);
    comb.setFeedback(0.5);
    comb.setDamping(0.25);
    const Samples response = impulseResponse(900, [&](Slice& slice, int frames) {
        // The comb reads and writes separate buffers. The exchange saves the input and leaves the
        // output slice at zero, so no input can show up in the result.
        const Slice input = std::exchange(slice, {});
        comb.process(input.data(), slice, frames);
    });
    EXPECT_EQ(firstEcho(response), 300);
    EXPECT_EQ(response[300], 1);
    // The second echo has passed the loop once: 0.5 of feedback times 1 - 0.25 gives 0.375, and
    // the low-pass then trails off by 0.25 per sample.
    for (int after = 0; after < 12; ++after) EXPECT_FLOAT_EQ(response[600 + after], 0.375 * std::pow(0.25, after));
}

TEST(AllpassFilter, HasALateAndADiffuserForm) {
    CAllpassFilter allpass;
    allpass.setBuffer(5);
    allpass.setFeedback(0.5);
    EXPECT_EQ(impulseResponse(11, std::bind_front(&CAllpassFilter::process, &allpass)),
              (Samples{-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0.5}));
    // Without clearing, what still circulates from the first impulse would be added to the second
    // response.
    allpass.clear();
    EXPECT_EQ(impulseResponse(11, std::bind_front(&CAllpassFilter::processDiffuser, &allpass)),
              (Samples{0.5, 0, 0, 0, 0, 0.75, 0, 0, 0, 0, -0.375}));
}

TEST(Reverb, MixBringsTheReverbInAndThenTakesTheDrySignalOut) {
    const auto response = [](float mix) { return Reverb({{"Mix", mix}}).play(impulse(4000)).left; };
    // The second half lies well after the dry impulse at sample 0, so it measures the reverb
    // alone.
    const double fullReverb = rms(secondHalf(response(100)));
    for (auto [mix, dry, wet] : {std::tuple{0.f, 1., 0.}, {25, 1, 0.5}, {50, 1, 1}, {75, 0.5, 1}, {100, 0, 1}}) {
        const Samples samples = response(mix);
        EXPECT_EQ(samples[0], dry) << mix;
        EXPECT_NEAR(rms(secondHalf(samples)) / fullReverb, wet, 1e-4) << mix;
    }
}

TEST(Reverb, TheFirstReflectionsArriveWhereDecaySpreadsThem) {
    // The earliest taps are at 1258 and 793 units of 0.7515 samples, and each is read one sample early.
    for (auto [sampleRate, left, right] : {std::tuple{44100, 944, 594}, {88200, 1889, 1190}}) {
        const Audio response = Reverb({}, sampleRate).play(impulse(2000));
        EXPECT_EQ(firstEcho(response.right), right);
        // A quiet crossing from the other side arrives earlier on the left, so the direct
        // reflection is found as the loudest sample, not the first.
        EXPECT_EQ(std::ranges::max_element(response.left.begin() + 1, response.left.begin() + left + 50) -
                      response.left.begin(),
                  left);
        // Only the echoes of a diffuser cross to the other side.
        EXPECT_LT(peak(std::span(response.left).subspan(1, right + 60)), 1e-6);
        EXPECT_GT(peak(std::span(response.left).subspan(1, left - 1)), 1e-3);
    }
}

TEST(Reverb, TheTailStartsAfterThePreDelayAndTheShortestComb) {
    for (auto [decay, preDelay] : {std::pair{0.f, 265}, {100, 4851}}) {
        const Samples response =
            Reverb({{"Mode", kVerb}, {"Decay", decay}, {"Mix", 100}}, 44100).play(impulse(7000)).left;
        const auto onset = std::ranges::find_if(response, [](float sample) { return std::abs(sample) > 1e-3; });
        // At 44.1 kHz the pre-delays are 6 ms and 110 ms, and 1116 samples are the shortest comb.
        EXPECT_EQ(onset - response.begin(), preDelay + 1116);
    }
}

TEST(Reverb, TheTailFadesAsFastAsTheRoomsFeedbackSays) {
    struct Case {
        Room room;
        float decay;
        double feedback;
    };
    const Case cases[] = {{kSmallRoom, 100, 0.722}, {kBigRoom, 100, 0.828}, {kHall, 0, 0.76},   {kHall, 50, 0.87},
                          {kLongHall, 50, 0.877},   {kSpring, 0, 0.84},     {kVerb, 50, 0.812}, {kTunnel, 0, 0.902}};
    for (const auto& [room, decay, feedback] : cases) {
        // A low note, which the damping spares. The combs go round in 25 to 37 ms, and the longest lasts longest.
        Reverb reverb({{"Mode", static_cast<float>(room)}, {"Decay", decay}});
        reverb.play(sine(400, 1, 480));
        // This half second is thrown away so that early reflections and the faster-fading combs
        // die down before the slope is measured.
        reverb.play(Samples(framesIn(0.5)));
        const double earlier = rms(reverb.play(Samples(framesIn(0.5))).left);
        const double later = rms(reverb.play(Samples(framesIn(0.5))).left);
        // The fall in dB over 0.5 s, divided by the fall per pass, is the number of passes. With a
        // feedback of 0.87, or -1.21 dB, a drop of 18.3 dB means about 15 passes of 33 ms.
        const double secondsPerPass = 0.5 * gainToDb(feedback) / gainToDb(later / earlier);
        EXPECT_NEAR(secondsPerPass, 0.033, 0.004) << room;
    }
}

TEST(Reverb, ColorMovesTheTrebleByNineDecibels) {
    const auto levelDb = [](float color, double frequency) {
        return responseDb(Reverb({{"Mix", 100}, {"Color", color}}).play(impulse(24000)).left, frequency);
    };
    for (float color : {-100, 100}) {
        // Color 100 gives 0.09 * 100 = 9 dB, and -100 gives -9 dB.
        EXPECT_NEAR(levelDb(color, 20000) - levelDb(0, 20000), 0.09 * color, 0.1);
        EXPECT_NEAR(levelDb(color, 200) - levelDb(0, 200), 0, 0.3);
    }
}

TEST(Reverb, TheTailOutlivesAChangeOfRoomButNotSwitchingOff) {
    Reverb reverb;
    reverb.play(noise(1, 10000));
    EXPECT_GT(rms(reverb.set("Mode", kHall).play(Samples(1000)).left), 0.01);
    reverb.dsp.setParameter(kOnOff, 1);
    // The block played while switched off is what empties the reverb; without it the tail could
    // return.
    reverb.play(Samples(1));
    reverb.dsp.setParameter(kOnOff, 0);
    EXPECT_EQ(reverb.play(Samples(15000)), Audio(Samples(15000)));
}
}  // namespace
