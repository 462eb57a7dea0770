// What single faces add, through their DLLs.

#include "diraru/dynamics/noise_gate.h"
#include "tests/support/face_rig.h"

using namespace std::literals;

namespace {
constexpr int kFirstExtraTag = 36;

TEST(Faces, WriteTheirOwnTexts) {
    struct Change {
        const char* parameter;
        float real;
    };
    // Each row writes its parameters in order and expects the text that the last write left, so a
    // row that needs a mode sets it first. The balance names the stronger side: Stereo at 46.9
    // reads as 100 - 46.9 = 53.1 % Left, while 52.9 still counts as the centre.
    const struct {
        const char* code;
        std::vector<Change> changes;
        const char* text;
    } cases[] = {
        {"K13", {{"Stereo", 46.9f}}, "Balance: 53.1 % Left"},
        {"K13", {{"Stereo", 52.9f}}, "Balance: Center"},
        {"K13", {{"Stereo", 53.1f}}, "Balance: 53.1 % Right"},
        {"K13", {{"Mode", 1}, {"Stereo", 25}}, "Stereo: 25 %"},
        {"K13", {{"Mode", 1}, {"Stereo", 0}}, "Single Delay"},
        {"K13", {{"Tempo", 1200}}, "Room Effect Mode"},
        {"K21", {{"Filter Type", 3}, {"Gain", 6}}, "Gain: 3.00 dB"},
        {"K21", {{"Filter Type", 2}, {"Gain", 6}}, "Gain: 6.00 dB"},
        {"K21", {{"Filter Type", 0}, {"Q", 0.5}}, " Slope: 0.50"},
        {"K21", {{"Filter Type", 5}, {"Q", 0.5}}, " Bandwidth: 1.00 octaves"},
        {"K21", {{"Filter Type", 4}, {"Q", 0.5}}, " Q: 0.50"},
        {"K26", {{"Ratio", 4}}, " Ratio: 4.00 : 1"},
        {"K36", {{"Ratio", 1e9}}, " Ratio: Inf : 1 "},
    };
    for (const auto& [code, changes, text] : cases) {
        FaceRig rig(code);
        for (const auto& [name, real] : changes) {
            rig.host.set(rig.host.indexOf(name), rig.twinDsp->findParameterByName(name)->normalize(real));
        }
        EXPECT_EQ(rig.text(), text);
    }
}

TEST(Faces, TheSpeakerMenuNamesTheCabinetAndFollowsTheHost) {
    FaceRig rig("K01");
    const int type = rig.host.indexOf("Speaker Type");
    rig.choose(type, 2);
    EXPECT_EQ(rig.text(), "Type:  " + rig.host.text(effGetParamDisplay, type));
    // The value 1 is the end of the normalized range and so the last entry, which the menu must
    // now mark with a star.
    rig.host.set(type, 1);
    EXPECT_EQ(rig.menu(type).back(), "* " + rig.host.text(effGetParamDisplay, type));
}

TEST(Faces, AFilmstripKnobStepsFromWhereItStandsAndResetsToIt) {
    FaceRig rig("K06");
    const int mode = rig.host.indexOf("Mode");
    // Turns the host's 0 to 1 into one of seven steps, 0 to 6. The loop keeps to starts from 1 to
    // 5, so that a step up has room.
    const auto room = [&] { return std::lround(rig.host.get(mode) * 6); };
    for (int start = 1; start < 6; ++start) {
        rig.host.set(mode, start / 6.0f);
        // The knob resets to the value that it had when the editor opened, so the editor is
        // reopened after the write. The control click then goes back to start although the host
        // already holds start + 1.
        rig.reopen();
        rig.drag(mode, {0, -1});
        EXPECT_EQ(room(), start);
        rig.drag(mode, {0, -11});
        EXPECT_EQ(room(), start + 1);
        EXPECT_TRUE(rig.shows(mode, kBitmapReverbModeKnob, start + 1, {2, 0, 45, 45}));
        rig.click(mode, MK_CONTROL);
        EXPECT_EQ(room(), start);
    }
}

TEST(Faces, TheDelayShowsItsHoldModes) {
    FaceRig rig("K13");
    const int decay = rig.host.indexOf("Decay"), tap = rig.host.indexOf("Tap");
    rig.click(tap);
    rig.drag(decay, {0, -200});
    EXPECT_TRUE(rig.shows(tap, kBitmapTapButton, 0));
    // Each pass checks a state and then clicks on to the next. The fourth state is the first
    // again, so the last click leaves the pedal sampling, which is what the reopened editor must
    // show below.
    for (const auto& [text, lamp] : {std::pair{"Decay: Hold (Bypassing)", kLampOff},
                                     {"Hold Mode: Sampling", kLampActive},
                                     {"Hold Mode: Playing", kLampTapTaken},
                                     {"Decay: Hold (Bypassing)", kLampOff}}) {
        EXPECT_EQ(rig.text(), text);
        EXPECT_TRUE(rig.lampIs(lamp)) << text;
        rig.click(kTagOnOff);
    }
    rig.reopen();
    EXPECT_TRUE(rig.lampIs(kLampActive));
    rig.drag(decay, {0, 50});
    EXPECT_TRUE(rig.lampIs(kLampOn));
}

TEST(Faces, ThePowerAmpsValvesGlowWhileItIsOn) {
    FaceRig rig("K12");
    EXPECT_TRUE(rig.shows(kFirstExtraTag, kBitmapAmpLamp, 1));
    rig.click(kTagOnOff);
    EXPECT_TRUE(rig.shows(kFirstExtraTag, kBitmapAmpLamp, 0));
}

TEST(Faces, ActivityLampsTellWhenThePedalActs) {
    enum { kThreshold = 1, kRelease = 3, kRatio };
    // One second at full scale against three seconds at -100 dB; the longer time lets the detector
    // fall after the loud part.
    const Samples loud = sine(440, 1, kTestRate), quiet = sine(440, 1e-5, 3 * kTestRate);
    for (const auto& [code, actsOnLoud] : {std::pair{"K26", true}, {"K28", false}, {"K36", false}}) {
        FaceRig rig(code);
        rig.host.set(kThreshold, 0.4f);
        rig.host.set(kRelease, 0.02f);
        // Compared as a string_view, because code is a plain pointer and == on two pointers would
        // compare addresses.
        if (code != "K28"sv) rig.host.set(kRatio, 0.5f);
        if (actsOnLoud) rig.host.set(rig.host.indexOf("Auto Gain"), 0);
        for (const bool isLoud : {true, false}) {
            rig.host.play(isLoud ? loud : quiet);
            rig.tick();
            // The K26 acts while it is loud, the other two while it is quiet, and equality of the
            // two flags covers both: for the K28, quiet gives false == false and the lamp must be
            // lit.
            EXPECT_TRUE(
                rig.shows(kFirstExtraTag, kBitmapLamp, isLoud == actsOnLoud ? kLampActive : kLampIdle, {5, 5, 10, 10}))
                << code << isLoud;
        }
    }
}

TEST(Faces, TheNoiseGateShowsWhatItLearnt) {
    FaceRig rig("K28");
    rig.click(CQRVNoiseGateDSP::kLearn);
    // Half a second is not enough to finish learning, so the button must still be lit. The further
    // second below completes it, and a sine of 0.1 gives 20 * log10(0.1) = -20 dB.
    rig.host.play(sine(440, 0.1, kTestRate / 2));
    rig.tick();
    EXPECT_TRUE(rig.shows(CQRVNoiseGateDSP::kLearn, kBitmapLearnButton, 1));
    rig.host.play(sine(440, 0.1, kTestRate));
    rig.tick();
    EXPECT_EQ(rig.text(), "Threshold Level: -20.0 dB");
    EXPECT_TRUE(rig.shows(CQRVNoiseGateDSP::kLearn, kBitmapLearnButton, 0));

    const float learnt = rig.host.get(CQRVNoiseGateDSP::kThreshold);
    // The drag must start from the learnt threshold and not from where the knob stood before; two
    // pixels down take 0.01 off.
    rig.drag(CQRVNoiseGateDSP::kThreshold, {0, 2});
    EXPECT_NEAR(rig.host.get(CQRVNoiseGateDSP::kThreshold), learnt - 0.01, 1e-6);
}

TEST(Faces, TheLevelMetersShowEachChannelAndFallSlowly) {
    FaceRig rig("K17");
    const auto expectLit = [&](int meter, int pixels) {
        // The meter is 81 pixels high and fills from below. With 49 lit pixels, rows 0 to 31 must
        // match the dark picture and rows 32 to 80 the lit one; a part without rows is not
        // compared.
        const int top = 81 - pixels, tag = kFirstExtraTag + meter;
        EXPECT_TRUE(top <= 0 || rig.shows(tag, kBitmapLevelMeter, 0, {0, 0, 6, top})) << meter;
        EXPECT_TRUE(pixels == 0 || rig.shows(tag, kBitmapLevelMeter + 1, 0, {0, top, 6, 81})) << meter;
    };
    rig.host.set(1, 48 / 72.0f);  // -12 dB
    // A level of 4 is +12 dB, so the left meters are full both before and after the gain of -12
    // dB, while the right channel falls from -24 to -36 dB, or from 49 to 31 pixels.
    rig.host.play({Samples(128, 4), Samples(128, dbToGain(-24))});
    rig.tick();
    for (int meter = 0; const int pixels : {81, 49, 81, 31}) expectLit(meter++, pixels);

    rig.host.play(Samples(128));
    rig.tick();
    expectLit(0, 57);
    for (int tick = 0; tick < 2; ++tick) rig.tick();
    expectLit(0, 0);
}

// Names without a number go on from the one before: kFrequency is 23, kSharp 27 and kLower 33.
enum TunerTag { kNote = 22, kFrequency, kFlat = 26, kSharp, kInTune, kFlatMeter, kSharpMeter, kCentre, kRaise, kLower };

TEST(Faces, TheTunerStaysDarkUntilItHearsANote) {
    FaceRig rig("K03");
    struct Light {
        int tag, unlitBitmap;
        CRect part = kFaceRect;
    };
    // From left to right; the sharp meter's first column lies under the centre LED.
    const Light lights[] = {
        {kFlat, kBitmapFlatLamp},    {kInTune, kBitmapInTuneLamp},
        {kSharp, kBitmapSharpLamp},  {kFlatMeter, kBitmapDeviationMeter},
        {kCentre, kBitmapCentreLed}, {kSharpMeter, kBitmapDeviationMeter, kFaceRect.movedBy({1, 0})},
    };
    // "." for a dark light, "*" for a lit one, "?" for anything between.
    const auto glow = [&] {
        rig.tick();
        std::string shown;
        for (const auto& [tag, unlit, part] : lights) {
            // Relies on each lit picture having the id after its dark one.
            shown += rig.shows(tag, unlit, 0, part) ? '.' : rig.shows(tag, unlit + 1, 0, part) ? '*' : '?';
        }
        return shown;
    };
    const auto note = [&] { return rig.text(kNote) + "|" + rig.text(kFrequency); };

    EXPECT_EQ(glow(), "......");
    rig.host.play(Samples(4 * kTestRate));
    EXPECT_EQ(glow(), "......");
    EXPECT_EQ(note(), "|");

    rig.host.play(sine(220, 0.5, 4 * kTestRate));
    EXPECT_EQ(glow(), ".*..*.");
    EXPECT_TRUE(note().starts_with("A 3|")) << note();

    rig.click(kTagOnOff);
    EXPECT_EQ(glow(), "......");
    EXPECT_EQ(note(), "|");
}

TEST(Faces, TheTunerShowsTheNoteAndStepsItsReference) {
    FaceRig rig("K03");
    const auto lamps = [&] {
        rig.tick();
        return std::array{rig.shows(kFlat, kBitmapFlatLamp + 1), rig.shows(kInTune, kBitmapInTuneLamp + 1),
                          rig.shows(kSharp, kBitmapSharpLamp + 1)};
    };
    // 217 and 223 Hz lie about 24 cents either side of 220 Hz, less than the 50 that would make it
    // another note, so the name stays A 3 while the lamp changes.
    for (int lit = 0; const double pitch : {217, 220, 223}) {
        rig.host.play(sine(pitch, 0.5, 4 * kTestRate));
        EXPECT_EQ(lamps(), (std::array{lit == 0, lit == 1, lit == 2})) << pitch;
        EXPECT_EQ(rig.text(kNote), "A 3");
        EXPECT_NEAR(std::stof(rig.text(kFrequency)), pitch, 0.5);
        ++lit;
    }
    rig.click(kTagOnOff);
    EXPECT_EQ(lamps(), (std::array{false, false, false}));
    EXPECT_EQ(rig.text(kNote) + rig.text(kFrequency), "");

    // Three steps up and one down from 440 Hz, at 1 Hz each.
    for (const int button : {kRaise, kRaise, kRaise, kLower}) rig.click(button);
    EXPECT_EQ(rig.text(), "A4: 442.0 Hz");
}
}  // namespace
