/*
 * Exercises the frame shared by the pedals through a small probe that halves its input and logs
 * each callback. Parameter and rate changes only mark work as pending, and the next block carries
 * it out, so most tests change something, run a one-frame block and compare the log. The remaining
 * tests cover peaks, presets, tapping, host tempo and the hold modes.
 */
#include <cmath>

#include "framework/par_relations.h"
#include "tests/support/rig.h"

namespace {
constexpr std::string_view kModes[] = {"Mono", "Stereo"};
// Positions count from 1 in this order, so the table has to agree with the names in Position;
// "Rate" is fourth, which kRate below relies on.
constexpr ParameterInfo kParameters[] = {
    percent("Level"),
    linear("Tempo", 20, 1200, "BPM"),
    percent("Decay"),
    logarithmic("Rate", 0.1, 10, "Hz", 1),
    list("Mode", kModes),
    syncDivision(),
    tapMode(),
};
constexpr PresetInfo kPresets[] = {{"Default", {50, 160, 10, 1}}, {"Wild", {-18, 160, 10, 1}}};

/// Halves its input, and records what the frame asks of it.
template <bool kUpdatesWhileOff>
struct Probe : CQRVBPMParRelations {
    Probe(double rate, int frames)
        : CQRVBPMParRelations({"K99", "Probe", kParameters, kPresets, kUpdatesWhileOff}, rate, frames) {
        initialise();
    }
    void update(bool reinit) override {
        calls += reinit ? "reinit " : "update ";
        // The hook is removed before it is called, so it runs once even if it throws or triggers
        // another update.
        if (duringUpdate) std::exchange(duringUpdate, nullptr)();
    }
    void render(AudioBlock block) override {
        for (auto frame : block) frame.out = 0.5f * frame.in;
    }
    void rest() override { calls += "rest "; }

    // Runs a block of a single frame, with one sample serving as input and output of both
    // channels, and returns only the callbacks of that block.
    std::string callsOfNextBlock() {
        calls.clear();
        float sample = 0;
        float* channels[] = {&sample, &sample};
        process(channels, channels, 1);
        return calls;
    }

    using CQRVBPMParRelations::sampleRate, CQRVBPMParRelations::syncedTempo, CQRVBPMParRelations::value;
    std::string calls;
    std::function<void()> duringUpdate;
};

struct Dsp : testing::Test {
    Rig<Probe<false>> rig;
    Probe<false>& dsp = rig.dsp;
};
using enum CQRVBPMParRelations::Position;
constexpr int kRate = 4;

TEST_F(Dsp, UpdatesOncePerChangeAndNotWhileOff) {
    EXPECT_EQ(dsp.callsOfNextBlock(), "");
    dsp.setParameter(kEffectLevel, 1);
    dsp.setParameter(kOnOff, 1);
    // While off, the pending change stays pending and only rest runs. Switching on then gives a
    // single update for it.
    EXPECT_EQ(dsp.callsOfNextBlock(), "rest ");
    dsp.setParameter(kOnOff, 0);
    EXPECT_EQ(dsp.callsOfNextBlock(), "update ");

    dsp.setParameter(kEffectLevel, 0);
    dsp.setSampleRate(96000);
    EXPECT_EQ(dsp.sampleRate, 48000) << "not before the buffers are rebuilt";
    // A changed rate also covers the changed level, so one reinit replaces both calls.
    EXPECT_EQ(dsp.callsOfNextBlock(), "reinit ");
    EXPECT_EQ(dsp.sampleRate, 96000);

    for (double rate : {0.0, -1.0, HUGE_VAL, std::nan("")}) dsp.setSampleRate(rate);
    EXPECT_EQ(dsp.callsOfNextBlock(), "");

    Probe<true> follower(48000, 128);
    follower.setParameter(kOnOff, 1);
    follower.setParameter(kEffectLevel, 1);
    // A pedal that updates while off does so before it rests, in the same block.
    EXPECT_EQ(follower.callsOfNextBlock(), "update rest ");
}

TEST_F(Dsp, AChangeDuringUpdateIsNotLost) {
    // The update flag has to be cleared before the callback, or this change would be wiped out
    // with the one being handled. It costs a second update in the next block, and the third has
    // none.
    dsp.duringUpdate = [&] { dsp.setParameter(kEffectLevel, 1); };
    dsp.setParameter(kEffectLevel, 0);
    EXPECT_EQ(dsp.callsOfNextBlock(), "update ");
    EXPECT_EQ(dsp.callsOfNextBlock(), "update ");
    EXPECT_EQ(dsp.callsOfNextBlock(), "");
}

TEST_F(Dsp, PassesTheInputWhileOutOfMemory) {
    dsp.duringUpdate = [] { throw std::bad_alloc(); };
    dsp.setParameter(kEffectLevel, 0);
    EXPECT_EQ(rig.play(Samples{1}).left[0], 1);
    dsp.setParameter(kEffectLevel, 1);
    // After a failed update the next change has to rebuild everything, so the probe sees reinit
    // rather than update. The hook is already gone, so this time it succeeds and halving resumes.
    EXPECT_EQ(dsp.callsOfNextBlock(), "reinit ");
    EXPECT_EQ(rig.play(Samples{1}).left[0], 0.5);
}

TEST_F(Dsp, MeasuresPeaksAnywhereInTheBlockAndFlushesDenormals) {
    // Moving the peak through 21 frames reaches every place in the block, including those left
    // over after groups of 4 or 8. NaN must be skipped, which leaves 0.25 as the peak on the
    // right.
    for (int position = 0; position < 21; ++position) {
        Audio input(Samples(21, 0.125), Samples(21, 0.25));
        input.left[position] = -0.75;
        input.right[position] = NAN;
        rig.play(input);
        EXPECT_EQ((Samples{dsp.inPeaks[0], dsp.inPeaks[1], dsp.outPeaks[0], dsp.outPeaks[1]}),
                  (Samples{0.75, 0.25, 0.375, 0.125}));
    }
    // 1.5e-38 is still a normal float, but its half is below 1.18e-38, the smallest one, and has
    // to become 0.
    EXPECT_EQ(rig.play(Samples{1.5e-38}).left[0], 0);
}

TEST_F(Dsp, OnlyUserPresetsAreLimited) {
    dsp.applyPresetByName("Wild");
    EXPECT_EQ(dsp.value(kEffectLevel), -18);

    dsp.addPreset({"Too short", {1, 2}, false});
    dsp.addPreset({"Edited", {-18, NAN, INFINITY, 0, 0.7, 99, 0}, false});
    // Index -1 and index 4 do not exist, and 2 is the preset with too few values; each leaves
    // "Wild" in place.
    for (int index : {-1, 2, 4}) dsp.applyPreset(index);
    EXPECT_EQ(dsp.currentPreset().name, "Wild");

    dsp.applyPreset(3);
    // In a user preset -18 rises to 0, infinity falls to 100, a rate of 0 becomes 0.1, 0.7 rounds
    // to 1 and 99 stops at 8. NaN gives 160.
    const float expected[] = {0, 160, 100, 0.1, 1, 8, 0};
    for (int position = 1; position <= 7; ++position) {
        EXPECT_EQ(dsp.value(position), expected[position - 1]) << position;
    }
}

TEST_F(Dsp, TwoTapsSetTheSpeedUnlessTheIntervalIsAbsurd) {
    dsp.setParameter(kTap, 0.9);
    EXPECT_EQ(dsp.getTapState(), 0.5);
    // Intervals of 0 and 20,001 ms are refused, but the last tap still starts the next interval:
    // 500 ms later gives 120 beats per minute, or 2 Hz.
    for (uint32_t tick : {1000u, 1000u, 21001u}) dsp.tapTempo(tick);
    EXPECT_EQ(dsp.value(kTempo), 160);
    dsp.tapTempo(21501);
    EXPECT_EQ(dsp.value(kTempo), 120);
    EXPECT_EQ(dsp.value(kRate), 2);

    // The first tick is 100 ms before the counter wraps, so unsigned subtraction gives 250 ms, or
    // 240 beats per minute.
    for (uint32_t tick : {0xFFFFFF9Cu, 150u}) dsp.tapTempo(tick);
    EXPECT_EQ(dsp.value(kTempo), 240) << "across the wrap of the tick count";
}

TEST_F(Dsp, InTapModeTheSwitchOnlyTaps) {
    dsp.setParameter(kTap, 1);
    dsp.setParameter(kOnOff, 1);
    EXPECT_EQ(dsp.getTapState(), 0);
    EXPECT_FALSE(dsp.bypass);
    dsp.setParameter(kTap, 0);
    dsp.setParameter(kOnOff, 1);
    EXPECT_TRUE(dsp.bypass);
}

TEST_F(Dsp, FollowsPlausibleHostTemposWhileSynced) {
    // Unsynced, the host tempo has no effect yet, hence false, but it is remembered: the 300 below
    // is three steps for each beat of 100.
    EXPECT_FALSE(dsp.followHostTempo(100));
    dsp.setParameter(kTempo, 0);
    EXPECT_EQ(dsp.getStatusText(kTempo), "");
    EXPECT_FALSE(dsp.syncedTempo());

    dsp.setParameter(kSync, 0.75);
    EXPECT_EQ(dsp.syncedTempo(), 300);
    EXPECT_EQ(dsp.getStatusText(kTempo), "Tempo: 20.0 BPM (Sync !)");
    EXPECT_EQ(dsp.getStatusText(kEffectLevel), "");
    dsp.callsOfNextBlock();

    // 100 is refused because it is already known, the others because they lie outside 1 to 1000 or
    // are not numbers.
    for (double tempo : {100.0, 0.9, 1001.0, std::nan("")}) EXPECT_FALSE(dsp.followHostTempo(tempo));
    EXPECT_TRUE(dsp.followHostTempo(90));
    EXPECT_EQ(dsp.callsOfNextBlock(), "update ");
}

TEST_F(Dsp, HoldStepsWithTheSwitchAndReturnsToTheSavedState) {
    dsp.setParameter(kOnOff, 1);
    dsp.setParameter(kDecay, 0.5);
    EXPECT_TRUE(dsp.bypass) << "moving Decay must not switch it on";

    dsp.setParameter(kTap, 1);
    dsp.setParameter(kDecay, 1);
    // Tap mode cannot be chosen while holding, since the switch is then needed for stepping.
    dsp.setParameter(kTap, 1);
    EXPECT_EQ(dsp.value(kTap), 0);
    // Each press moves one step, and the fourth comes round to sampling. Repeating the full Decay
    // and restoring the bypass must not disturb the step.
    for (BpmDelayMode mode : {kModeSampling, kModePlaying, kModeBypassing, kModeSampling}) {
        dsp.setParameter(kOnOff, 1);
        dsp.setParameter(kDecay, 1);
        dsp.restoreBypass(true);
        EXPECT_EQ(dsp.getMode(), mode);
        EXPECT_EQ(dsp.bypass, mode == kModeBypassing);
    }
    // Leaving the top of Decay ends the hold, and the bypass state saved meanwhile takes effect.
    dsp.setParameter(kDecay, 0.99);
    EXPECT_EQ(dsp.getMode(), kModeNormal);
    EXPECT_TRUE(dsp.bypass);
}
}  // namespace
