// Every pedal, in each of its three types, against its VST plug-in.

#include <random>

#include "framework/text.h"
#include "tests/support/protools.h"

namespace {
// The VST host is the reference: the tests play the same notes through it and through Pro Tools
// hosts, and compare the samples. The generator has a fixed seed, so a failing round can be
// repeated.
struct ProToolsPedal : PedalTest {
    /// Gives both the same random settings, out of tap mode, and the same tempo.
    void turnKnobs(std::initializer_list<ProToolsHost*> hosts) {
        // Starts at 1 because parameter 0 is the on-off switch, which has to stay as it is or
        // there would be no effect to compare.
        for (int index = 1; index < vst.effect->numParams; ++index) {
            if (vst.text(effGetParamName, index) == "Tap") continue;
            // A multiple of 1/64 from 0 to 1, both ends included, which a float holds exactly: a
            // draw of 16 gives 0.25.
            const float value = random() % 65 / 64.0f;
            vst.set(index, value);
            // Pro Tools controls count from one and VST parameters from zero, so parameter 1 is
            // control 2.
            for (ProToolsHost* host : hosts) host->set(index + 1, value);
        }
        vst.time.tempo = 60 + random() % 120;
        for (ProToolsHost* host : hosts) host->tempo = vst.time.tempo;
    }

    static constexpr int kRounds = 5;
    const ProToolsPlugIn suite{proToolsEntries()};
    const std::string code{GetParam().modelCode};
    VstHost vst{plugIn(GetParam())};
    const Audio notes = pluckedNotes(9000, kTestRate);
    std::mt19937 random{1};
};
INSTANTIATE_FOR_EVERY_PEDAL(ProToolsPedal);

TEST_P(ProToolsPedal, HasABypassAndAControlForEachParameter) {
    ProToolsHost host(suite, code);
    ASSERT_EQ(host.countControls(), vst.effect->numParams);
    EXPECT_EQ(host.control(kBypassControl).names, code + " Bypass\n" + code + "Bypass");
    EXPECT_EQ(fourCCToString(host.control(kBypassControl).id), "bypa");
    for (int index = 1; index <= host.countControls(); ++index) {
        EXPECT_EQ(host.control(index).isSwitch, index == kBypassControl);
        EXPECT_NEAR(host.get(index), vst.get(index - 1), 1e-9) << index;
        if (index != kBypassControl) {
            EXPECT_TRUE(
                std::string(host.control(index).names).starts_with(code + " " + vst.text(effGetParamName, index - 1)));
        }
    }
}

TEST_P(ProToolsPedal, StereoEqualsTheVstPlugIn) {
    ProToolsHost host(suite, code, kStereo, 44100);
    vst.configure(44100, 128);
    for (int round = 0; round < kRounds; ++round) {
        // Compared before the knobs turn, so round 0 checks the settings a new instance has.
        // Nothing is reset between rounds: both must also have carried the same past along.
        ASSERT_EQ(host.play(notes), vst.play(notes)) << round;
        turnKnobs({&host});
    }
    host.set(kBypassControl, 1);
    vst.set(kOnOff, 1);
    EXPECT_EQ(host.play(notes), vst.play(notes));
}

TEST_P(ProToolsPedal, OfflineEqualsTheVstPlugInAtBlocksOf2048) {
    ProToolsHost host(suite, code, kOffline);
    vst.configure(kTestRate, 2048);
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_EQ(host.play(notes, notes.frames()), vst.play(notes)) << round;
        turnKnobs({&host});
    }
}

TEST_P(ProToolsPedal, MonoIsTheRightChannelInPlaceOrNot) {
    ProToolsHost apart(suite, code, kMono), inPlace(suite, code, kMono);
    for (int round = 0; round < kRounds; ++round) {
        // The reference is fed from the left channel, and its right output is what the mono
        // plug-in must give.
        const Audio expected = vst.play(notes.left).right;
        const Audio actual = processInBlocks(notes, 128, [&](float** in, float** out, int frames) {
            float* onlyChannel[] = {out[0]};
            // The input is copied first, then one buffer serves as input and output, so the
            // plug-in overwrites the samples it reads.
            std::copy_n(in[0], frames, out[0]);
            inPlace.process(onlyChannel, onlyChannel, frames);
        });
        ASSERT_EQ(Audio(actual.left), expected) << round;
        ASSERT_EQ(apart.play(notes), expected) << round;
        turnKnobs({&apart, &inPlace});
    }
}
}  // namespace
