// Tap tempo, sync to the host and the delay's hold modes, as a host sees and hears them.

#include <chrono>
#include <thread>

#include "framework/tempo_sync.h"
#include "tests/diraru/modulation/measures.h"
#include "tests/support/plug_ins.h"

namespace {
using namespace std::chrono_literals;

struct Pedal : VstHost {
    explicit Pedal(std::string_view modelCode) : VstHost(plugIn(modelCode)) {}

    void turn(std::string_view name, float normalized) { set(indexOf(name), normalized); }
    std::string shown(std::string_view name) { return text(effGetParamDisplay, indexOf(name)); }
    // Spreads the divisions evenly over the knob: division 4 is sent as 0.5, and 8 as the top of
    // the range.
    void syncTo(int division) { turn("Sync coeff", division / 8.0f); }
    // Sends 1 whatever the switch shows. In tap mode, two of these in a row are two taps.
    void press() { set(kOnOff, 1); }

    /// The tremolo's or the auto pan's, in Hz.
    double rate(double seconds = 1.5) { return cycleRate(play(ones(seconds)).left); }
    /// The delay's, in frames.
    int beatLength() {
        configure(kTestRate, 128);
        return firstEcho(play(impulse(framesIn(1))).left);
    }

    /// Presses twice, and gives the least and the most that the interval can have been, in seconds.
    std::pair<double, double> tapTwice() {
        // Each press falls somewhere between two readings of the clock. From the end of the first
        // press to the start of the second is the least the interval can be, and from the start of
        // the first to the end of the second is the most. kTick widens both by a millisecond,
        // enough for a clock that counts whole milliseconds.
        constexpr auto now = std::chrono::steady_clock::now;
        constexpr auto kTick = 1ms;
        const auto start = now();
        press();
        const auto afterFirst = now();
        std::this_thread::sleep_for(100ms);
        const auto beforeSecond = now();
        press();
        return {(beforeSecond - afterFirst - kTick) / 1.0s, (now() - start + kTick) / 1.0s};
    }
};

TEST(TapTempo, TwoPressesSetTheSpeedOfEveryTappedPedal) {
    for (const PedalEntry& entry : pedalTable()) {
        // This native instance is made only to ask which parameters the pedal has; the tapping is
        // done on the DLL.
        const auto dsp = entry.createDsp(kTestRate, 128);
        if (!dsp->findParameterByName("Tap")) continue;
        Pedal pedal(entry.modelCode);
        pedal.turn("Tap", 1);
        const auto [shortest, longest] = pedal.tapTwice();
        const bool inHertz = dsp->findParameterByName("Rate");
        // An interval of 0.1 s is 10 Hz on a pedal with a Rate, or 600 beats a minute on one with
        // a Tempo. The longest interval gives the lowest speed, so the bounds below change places.
        // The display's last digit may be rounded.
        const double speed = std::stod(pedal.shown(inHertz ? "Rate" : "Tempo")), unit = inHertz ? 1 : 60;
        constexpr double kLastDigit = 0.1;
        EXPECT_GE(speed, unit / longest - kLastDigit) << entry.modelCode;
        EXPECT_LE(speed, unit / shortest + kLastDigit) << entry.modelCode;
        EXPECT_EQ(pedal.shown("On-Off"), "Effect On") << entry.modelCode;
    }
}

TEST(TapTempo, TheEchoFallsWhereTheSecondTapDid) {
    Pedal delay("K13");
    delay.turn("Tap", 1);
    const auto [shortest, longest] = delay.tapTwice();
    // The input ends two frames after the longest possible interval, which limits the echo from
    // above. The next line limits it from below, with one frame for rounding.
    const int echo = firstEcho(delay.play(impulse(framesIn(longest) + 2)).left);
    EXPECT_GE(echo, framesIn(shortest) - 1);
}

TEST(TapTempo, AProgramChangeIsNotATap) {
    Pedal tremolo("K20");
    tremolo.set(kOnOff, 1);
    tremolo.turn("Tap", 1);
    tremolo.selectProgram("Gap");
    EXPECT_EQ(tremolo.shown("On-Off"), "Effect On") << "in tap mode too, a program recalls its switch";

    tremolo.turn("Tap", 1);
    tremolo.press();
    tremolo.selectProgram("Default");
    EXPECT_EQ(tremolo.shown("On-Off"), "Effect Off");
    // If the press before the program change still counted, the next one would end an interval of
    // some 20 ms and ask for about 3000 beats a minute.
    std::this_thread::sleep_for(20ms);
    tremolo.press();
    EXPECT_EQ(tremolo.shown("Tempo"), "300.0") << "the first press after the change only starts a measurement";
}

TEST(Sync, EachDivisionHasItsRate) {
    // At 240 beats a minute a whole note of four beats lasts one second, hence 1 Hz. A triplet
    // fits three notes into the time of two, so 1/4 T has 4 * 3 / 2 = 6 Hz. The rows must keep the
    // order of the divisions, because the loop below counts up from kSyncOff.
    const std::pair<const char*, double> hertzAt240[] = {{"1/1", 1}, {"1/2", 2},    {"1/4", 4},   {"1/4 T", 6},
                                                         {"1/8", 8}, {"1/8 T", 12}, {"1/16", 16}, {"1/16 T", 24}};
    for (const char* modelCode : {"K20", "K22"}) {
        Pedal pedal(modelCode);
        pedal.time.tempo = 240;
        int division = kSyncOff;
        for (const auto& [label, hertz] : hertzAt240) {
            pedal.syncTo(++division);
            EXPECT_EQ(pedal.shown("Sync coeff"), label);
            // Plays three cycles at the expected rate, so slow divisions get more time than fast
            // ones.
            EXPECT_NEAR(pedal.rate(3 / hertz) / hertz, 1, 0.002) << modelCode << " " << label;
        }
    }
}

TEST(Sync, FollowsATempoThatChangesWhilePlaying) {
    Pedal tremolo("K20"), delay("K13");
    EXPECT_NEAR(tremolo.rate(), 5, 0.01) << "its own tempo";
    tremolo.syncTo(kSync1_8);
    delay.syncTo(kSync1_8);
    // Unlike beatLength(), the loop below does not configure the delay anew, so echoes of one
    // round must not linger into the next.
    delay.turn("Decay", 0);
    for (double tempo : {120, 150, 96}) {
        // An eighth is half a beat: at 120 beats a minute it lasts 0.25 s, which gives 4 Hz and an
        // echo after 12000 frames.
        tremolo.time.tempo = delay.time.tempo = tempo;
        EXPECT_NEAR(tremolo.rate(), tempo / 30, 0.01);
        EXPECT_EQ(firstEcho(delay.play(impulse(framesIn(1))).left), kTestRate * 30 / tempo);
    }
}

TEST(Sync, IgnoresATempoThatIsNotValidOrOutOfRange) {
    Pedal delay("K13");
    delay.syncTo(kSync1_4);
    delay.time.tempo = 240;
    EXPECT_EQ(delay.beatLength(), 12000);
    // 0.99 is just too low and 1000.1 just too high. NaN needs its own case, because it compares
    // false with either limit. Each time the delay must keep the last good tempo, 240.
    for (double tempo : {0.0, 0.99, 1000.1, -120.0, std::nan(""), HUGE_VAL}) {
        delay.time.tempo = tempo;
        EXPECT_EQ(delay.beatLength(), 12000) << tempo;
    }
    delay.time.tempo = 1000;
    // Without its flag even a tempo in range is ignored. With it, a beat at 1000 is 48000 * 60 /
    // 1000 = 2880 frames.
    delay.time.flags = 0;
    EXPECT_EQ(delay.beatLength(), 12000);
    delay.time.flags = kVstTempoValid;
    EXPECT_EQ(delay.beatLength(), 2880);
}

/// The delay as a looper: in ping-pong, so that the left side carries just the loop of two beats.
struct Hold : testing::Test {
    // Two beats at 600 a minute, 4800 frames each. A phrase of this length fills the loop exactly.
    static constexpr int kLoopFrames = 9600;

    Hold() {
        delay.time.tempo = 600;
        delay.syncTo(kSync1_4);
        for (const char* name : {"Effect Level", "Stereo", "Mode"}) delay.turn(name, 1);
    }

    // The first press starts the recording and the second ends it, after which the loop repeats.
    // Both passes are a whole loop long, so the phrase covers the first attempt completely.
    void recordPhrase() {
        delay.press();
        delay.play(noise(1, kLoopFrames, 2));  // A first attempt, which the phrase replaces.
        delay.play(phrase);
        delay.press();
    }
    // Plays for exactly one loop, which leaves the loop where it was, so that successive results
    // can be compared with the phrase from its first frame.
    Samples listen() { return delay.play(silence).left; }

    Pedal delay{"K13"};
    const Samples phrase = pluck(220, 0.5, kLoopFrames, kTestRate), silence = Samples(kLoopFrames);
};

TEST_F(Hold, RecordsAPhraseRepeatsItUnchangedAndForgetsIt) {
    delay.turn("Decay", 1);
    EXPECT_EQ(delay.play(phrase), Audio(phrase)) << "waiting";
    EXPECT_EQ(listen(), silence);

    recordPhrase();
    EXPECT_EQ(listen(), phrase);
    delay.play(noise(1, kLoopFrames));  // Playing along is not recorded.
    EXPECT_EQ(listen(), phrase);

    delay.press();
    EXPECT_EQ(listen(), silence);
    delay.press();
    EXPECT_EQ(delay.play(silence), Audio(silence)) << "a new recording starts empty";
}

TEST_F(Hold, OutlastsAProgramChangeAndReturnsToTheSavedState) {
    for (float off : {0, 1}) {
        delay.set(kOnOff, off);
        delay.turn("Decay", 0.5);
        EXPECT_EQ(delay.get(kOnOff), off);

        delay.turn("Decay", 1);
        recordPhrase();
        delay.selectProgram("Default");  // As edited above: it sends On-Off, Decay and Tap again.
        delay.turn("Tap", 1);
        EXPECT_EQ(delay.shown("Tap"), "Canceled");
        EXPECT_EQ(listen(), phrase) << off;

        // Leaving the hold mode must bring back the switch as it was set above, although the
        // looper has had two presses since and the program was recalled.
        delay.turn("Decay", 0.5);
        EXPECT_EQ(delay.get(kOnOff), off);
    }
}

TEST_F(Hold, TheProgramHoldOnWaitsForTheFirstPress) {
    // The second time, the pedal is already holding, and the program must still not pass for a
    // press.
    for (int again = 0; again < 2; ++again) delay.selectProgram("Hold on");
    const Samples click = impulse(framesIn(1));
    EXPECT_EQ(delay.play(click), Audio(click));
    delay.press();
    EXPECT_NEAR(firstEcho(delay.play(click).left), framesIn(0.6), 1);
}
}  // namespace
