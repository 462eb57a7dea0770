/*
 * Drives the Pro Tools adapter through the entries and routines that a host calls, and checks the
 * answers. The suite is opened first and lists its types; a ProToolsHost then creates one process
 * from it for a pedal code and a kind (stereo, mono or offline), and writes controls, plays audio
 * and reads meters through that process. Control values cross this border as 32-bit integers and
 * are 0 to 1 on the pedal's side, so the conversion has a test of its own. The last tests make
 * calls with bad arguments or out of order, and close the suite while a process is still alive.
 */
#include <cmath>
#include <optional>

#include "framework/tempo_sync.h"
#include "framework/text.h"
#include "platform/protools/control.h"
#include "tests/support/protools.h"

namespace {
struct Listed {
    std::string title;
    uint32_t category;
};
// The rows stand in the order in which the suite must list its types, because the test walks both
// in step. The first three characters of a title are the pedal's code.
const Listed kList[] = {
    {"K22 - Auto Pan", 0x200},
    {"K15 - Auto Wah", 0x20},
    {"K13 - BPM Delay", 0x10},
    {"K19 - Chorus", 0x20},
    {"K26 - Compressor", 0x2},
    {"K31 - Distortion", 0x40},
    {"K36 - Expander Gate", 0x2},
    {"K23 - Flanger", 0x20},
    {"K16 - Guitar Graphic EQ", 0x1},
    {"K28 - Noise Gate", 0x2},
    {"K34 - Overdrive", 0x40},
    {"K25 - Phaser", 0x20},
    {"K06 - Reverb", 0x8},
    {"K20 - Tremolo", 0x20},
    {"K03 - Auto Tuner", 0},
    {"K27 - Guitar Blues Drive", 0x40},
    {"K24 - Guitar Clean Preamp", 0x40},
    {"K29 - Guitar Crunch Preamp", 0x40},
    {"K30 - Guitar HiGain Preamp", 0x40},
    {"K17 - Level Control", 0},
    {"K21 - Parametric EQ", 0x1},
    {"K01 - Guitar Speaker Simulator", 0x1},
    {"K08 - Guitar Tone Control", 0x1},
    {"K35 - Pedal Wah", 0x20},
    {"K09 - Bass Flanger", 0x20},
    {"K11 - Bass Chorus", 0x20},
    {"K07 - Bass Phaser", 0x20},
    {"K32 - Bass Distortion", 0x40},
    {"K33 - Bass Overdrive", 0x40},
    {"K18 - Bass Graphic EQ", 0x1},
    {"K05 - Bass Speaker Simulator", 0x1},
    {"K04 - Bass Tone Control", 0x1},
    {"K10 - Bass Preamp", 0x40},
    {"K02 - Exciter", 0x40},
    {"K14 - Octaver", 0x4},
    {"K12 - Guitar Power Amp", 0x40},
};

struct ProTools : testing::Test {
    /// Switched off, a pedal's output is its input.
    static void playLevels(ProToolsHost& host, float left, float right) {
        host.set(kBypassControl, 1);
        host.play({Samples(16, left), Samples(16, right)});
    }

    static std::pair<int32_t, int32_t> readMeters(ProToolsHost& host) {
        int32_t values[2] = {};
        bool clips[2] = {};
        EXPECT_EQ(host.routines.readMeters(host.instance, values, clips), kNoError);
        // A reading of -1 is the mark for clipping. It cannot be mistaken for a level, as levels
        // are magnitudes from 0 upwards.
        for (int channel : {0, 1}) EXPECT_EQ(clips[channel], values[channel] == -1);
        return {values[0], values[1]};
    }

    static bool takeClipIndicator(ProToolsHost& host) {
        bool clipped = false;
        host.routines.takeClipIndicator(host.instance, &clipped);
        return clipped;
    }

    // GoogleTest builds a new fixture for each test, so each one has a suite of its own and may
    // close it without harm to the others.
    const ProToolsPlugIn suite{proToolsEntries()};
};

TEST_F(ProTools, ListsEveryPedalAsStereoMonoAndOffline) {
    EXPECT_STREQ(suite.group.manufacturer, "Quorvane");
    EXPECT_EQ(fourCCToString(suite.group.manufacturerId), "Qvrn");
    EXPECT_STREQ(suite.group.names, "Quorvane Diraru\nQrvDiraru\nQrvP");
    EXPECT_EQ(suite.group.version, 106);
    EXPECT_EQ(suite.group.properties, 1u << 14);

    // Asserted rather than expected: the loops below step through 36 * 3 types and would run past
    // the end of a shorter list.
    ASSERT_EQ(suite.types.size(), 108u);
    auto type = suite.types.begin();
    for (const auto& [title, category] : kList) {
        SCOPED_TRACE(title);
        const std::string code = title.substr(0, 3);
        // R is the stereo type, S the mono one and T the offline one, which is stereo too. They
        // differ in typeId but share one productId.
        for (const char letter : {'R', 'S', 'T'}) {
            const int channels = letter == 'S' ? 1 : 2;
            EXPECT_EQ(type->names, title + "\n" + code);
            EXPECT_EQ(fourCCToString(type->typeId), code + letter);
            EXPECT_EQ(fourCCToString(type->productId), code + "P");
            EXPECT_EQ(type->categories, category);
            EXPECT_EQ(type->offline, letter == 'T');
            EXPECT_EQ(std::pair(type->inputs, type->outputs), std::pair(channels, channels));
            EXPECT_STREQ(type->pageTables, channels == 1 ? "MonoPageTables" : "StereoPageTables");
            // Comparing the codes as text works because they are equally long, with two digits
            // each.
            EXPECT_EQ(type->perTypeNumber, code >= "K31" && code <= "K34" ? 2 : 6);
            // Bits 48 and 55 do not fit into 32 bits, hence the ull.
            EXPECT_EQ(type->properties, 1ull << 48 | 1ull << 55);
            ++type;
        }
    }
}

TEST(ControlValues, SpanTheWholeRangeOfAnInteger) {
    // The middle of the range falls on 0, and values outside it stop at the nearer end. NAN is
    // neither below nor above, and must give the upper end.
    const std::pair<float, int32_t> cases[] = {{0, INT32_MIN},     {0.5f, 0},         {1, INT32_MAX},
                                               {-0.2f, INT32_MIN}, {1.5f, INT32_MAX}, {NAN, INT32_MAX}};
    for (const auto& [normalized, value] : cases) EXPECT_EQ(normalizedToLong(normalized), value) << normalized;
    for (float exact : {0.0f, 0.01f, 1 / 3.0f, 0.5f, 1.0f}) EXPECT_EQ(longToNormalized(normalizedToLong(exact)), exact);
}

TEST_F(ProTools, ControlIdsAreTheStartOfTheNameEvenWhereTheyRepeat) {
    ProToolsHost reverb(suite, "K06"), equaliser(suite, "K16");
    EXPECT_STREQ(reverb.control(2).names, "K06 Mix");
    // The id is printed back to front and leaves out the pedal code: Gain appears as niaG, and
    // Mix, a letter short, is filled up with an x. Bands 2 and 3 share one id, so a control can be
    // told for certain only by its index.
    EXPECT_EQ(fourCCToString(reverb.control(2).id), "xxiM");
    for (int band : {2, 3}) EXPECT_EQ(fourCCToString(equaliser.control(band).id), "niaG");
}

TEST_F(ProTools, AWriteIsStoredHeardAndReportedInThatInstanceAlone) {
    ProToolsHost host(suite, "K17"), other(suite, "K17");
    std::vector<std::pair<int, float>> reported;
    host.onControlChanged = [&](int index, float value) { reported.emplace_back(index, value); };
    const int gain = indexOf(host, "Gain");
    const Audio input = sine(1000, 0.1, 4800);

    host.set(gain, 0);
    EXPECT_EQ(host.get(gain), 0);
    EXPECT_EQ(reported, (std::vector{std::pair(gain, 0.0f)}));
    EXPECT_LT(rms(host.play(input).left), rms(input.left) / 100);
    // The other instance must still pass the input through unchanged, to within -100 dB, which
    // shows that the write did not reach it.
    EXPECT_GT(cancellationDb(other.play(input), input), 100);
    EXPECT_EQ(other.control(gain).defaultValue, normalizedToLong(other.get(gain)));
}

TEST_F(ProTools, MetersHoldAPeakAndLetItFallAtEachReading) {
    for (const auto kind : {kStereo, kOffline}) {
        ProToolsHost host(suite, "K17", kind);
        for (int round = 0; round < 2; ++round) {
            playLevels(host, 0.5f, -0.25f);
            // 0.5 of full scale is 0.5 * 2^31 = 2^30, and -0.25 counts by its size as 2^29. The
            // second round must read the same, as the new peak replaces the one that has begun to
            // fall.
            EXPECT_EQ(readMeters(host), std::pair(1 << 30, 1 << 29));
        }
        // Nothing was played since the last reading, so each further one takes the peak down to
        // 0.7 of itself: 0.7, then 0.7 * 0.7 = 0.49.
        EXPECT_NEAR(readMeters(host).first, 0.7 * (1 << 30), 200);
        EXPECT_NEAR(readMeters(host).first, 0.49 * (1 << 30), 200);
    }
}

TEST_F(ProTools, MetersClipOnlyAboveFullScaleAndRecover) {
    ProToolsHost host(suite, "K17");
    playLevels(host, 1, 0);
    EXPECT_EQ(readMeters(host), std::pair(INT32_MAX, 0));
    EXPECT_FALSE(takeClipIndicator(host));

    playLevels(host, 1.2f, INFINITY);
    EXPECT_EQ(readMeters(host), std::pair(-1, -1));
    // The peak is kept as it was above full scale: 1.2 * 0.7 = 0.84, where a peak cut to 1 would
    // give 0.7.
    EXPECT_NEAR(readMeters(host).first, 0.84 * INT32_MAX, 500);
    EXPECT_TRUE(takeClipIndicator(host));
    // An infinite peak would stay infinite however often it is multiplied by 0.7, so the zeros
    // below show that it is held as something finite. Even the largest float falls below one unit
    // after about 310 readings.
    for (int reading = 0; reading < 400; ++reading) readMeters(host);
    EXPECT_EQ(readMeters(host), std::pair(0, 0));
}

TEST_F(ProTools, AMonoTrackTakesAnyBlockAndMetersWhatIsHeard) {
    ProToolsHost host(suite, "K17", kMono), inShortBlocks(suite, "K17", kMono);
    for (ProToolsHost* each : {&host, &inShortBlocks}) each->set(indexOf(host, "Right"), 0.2f);
    // One host gets all 40000 frames as a single block and the other gets them in pieces; the
    // outputs must agree sample for sample.
    const Audio input = sine(1000, 0.5, 40000), output = host.play(input, input.frames());
    EXPECT_EQ(output, inShortBlocks.play(input));

    const auto [only, beyond] = readMeters(host);
    // The input peaks at 0.5, so an output below 0.4 makes sure that the next check can tell a
    // meter on the output from one on the input.
    EXPECT_LT(peak(output.left), 0.4);
    EXPECT_NEAR(only / 0x1p31, peak(output.left), 1e-6);
    EXPECT_EQ(beyond, 0);
}

TEST_F(ProTools, AnOfflineRenderUsesUpItsInputsAndFeedsSilenceForAMissingOne) {
    struct Case {
        std::string_view present;  ///< Inputs in lower case, outputs in upper.
        int frames;
    };
    // The outputs start out filled with 9, so that samples which nobody wrote can be recognised.
    const Samples signal = noise(1, 5000), silence(5000), untouched(5000, 9);
    // In these cases frames are rendered when some output has the input of its own channel. With
    // lLR the left pair sets the length and the right output gets silence; with lR no pair is
    // complete, so 0 frames come out, yet the input is used up all the same.
    for (const auto& [present, frames] :
         {Case{"lrLR", 5000}, {"lLR", 5000}, {"rR", 5000}, {"lrL", 5000}, {"lR", 0}, {"LR", 0}}) {
        SCOPED_TRACE(present);
        ProToolsHost host(suite, "K17", kOffline);
        host.set(kBypassControl, 1);
        Audio in = signal, out = untouched;
        ChannelRecord records[] = {{&in.left[0], 5000}, {&in.right[0], 5000}, {&out.left[0], -1}, {&out.right[0], -1}};
        ChannelRecord* given[4] = {};
        for (int slot = 0; slot < 4; ++slot) {
            if (present.find("lrLR"[slot]) != present.npos) given[slot] = &records[slot];
        }

        int32_t rendered = -1;
        ASSERT_EQ(host.routines.renderOffline(host.instance, given, given + 2, &rendered), kNoError);
        EXPECT_EQ(rendered, frames);
        for (int channel : {0, 1}) {
            const ChannelRecord *input = given[channel], *output = given[2 + channel];
            EXPECT_TRUE(!input || input->frames == 0);
            EXPECT_TRUE(!output || output->frames == frames);
            const Samples& fed = input ? signal : silence;
            // The pedal is switched off, so an output must equal its own input, or silence where
            // that input is missing. An output that was not passed, or a render of 0 frames, must
            // leave the nines alone.
            EXPECT_TRUE((channel ? out.right : out.left) == (output && frames > 0 ? fed : untouched));
        }
    }
}

TEST_F(ProTools, ASyncedDelayFollowsAPlausibleTempoWhereTheHostGivesOne) {
    struct Case {
        ProToolsPlugIn::Kind kind;
        int midiLevel;
        double tempo, beatSeconds;
    };
    // A beat lasts 60 / tempo seconds, so 150 gives 0.4. The 0.5 seconds of the last five cases
    // are the beat at 120, used when the level is 0 or 1 or when the tempo is 0.5, 1001 or NAN.
    const Case cases[] = {{kStereo, 7, 150, 0.4},  {kMono, 2, 100, 0.6},   {kOffline, 7, 200, 0.3},
                          {kStereo, 1, 150, 0.5},  {kStereo, 0, 150, 0.5}, {kStereo, 7, 0.5, 0.5},
                          {kStereo, 7, 1001, 0.5}, {kStereo, 7, NAN, 0.5}};
    for (const auto& [kind, midiLevel, tempo, beatSeconds] : cases) {
        ProToolsHost host(suite, "K13", kind, kTestRate, midiLevel);
        host.set(indexOf(host, kSyncName), int{kSync1_4} / 8.0f);
        host.tempo = tempo;
        const Samples output = host.play(impulse(30000)).left;
        // The search starts at sample 1000, past the impulse itself, which would otherwise be the
        // highest point.
        const auto echo = std::max_element(output.begin() + 1000, output.end());
        EXPECT_NEAR((echo - output.begin()) / kTestRate, beatSeconds, 0.001) << tempo << " at level " << midiLevel;
    }
}

TEST_F(ProTools, EachInstanceRegistersUnderAnIndexOfItsOwn) {
    const int pedalId = findPedal("K17")->pedalId;
    // Created first, at level 0, and must not take up an index: the next instance still gets
    // pedalId itself.
    const ProToolsHost refused(suite, "K17", kStereo, 48000, 0);
    std::optional<ProToolsHost> first(std::in_place, suite, "K17");
    const ProToolsHost second(suite, "K17", kOffline, 48000, 4);
    EXPECT_EQ(std::pair(first->midiClient.clientIndex, first->midiClient.level), std::pair(pedalId, 7));
    EXPECT_EQ(std::pair(second.midiClient.clientIndex, second.midiClient.level), std::pair(pedalId + 1, 4));

    // The exchange empties the pointer, so that first does not dispose of the same process again.
    // The index is then free, and the next instance gets it.
    suite.routines->disposeProcess(std::exchange(first->instance, nullptr));
    EXPECT_EQ(first->midiClient.client, nullptr);
    EXPECT_EQ(ProToolsHost(suite, "K17").midiClient.clientIndex, pedalId);
}

TEST_F(ProTools, MisuseIsAnsweredWithAnErrorCode) {
    ProToolsHost realtime(suite, "K17"), offline(suite, "K17", kOffline);
    const PlugInRoutines& routines = *suite.routines;
    const HostServices services = {};
    PlugInProcess* process;
    GroupInfo group;
    EffectTypeInfo type;
    ControlInfo control;
    int32_t number;
    float* channels[2] = {};
    ChannelRecord* records[2] = {};

    EXPECT_EQ(suite.entries.getRoutines(kProToolsAbiVersion + 1), nullptr);
    EXPECT_EQ(suite.entries.newPlugIn(&group), kErrorOutOfOrder);
    // Controls are numbered from 1, so 0 and the count plus one are the nearest numbers outside
    // the range.
    for (int index : {-1, 0, realtime.countControls() + 1, INT32_MIN}) {
        EXPECT_EQ(routines.setControlValue(realtime.instance, index, 0), kErrorBadArgument);
        EXPECT_EQ(routines.getControlValue(realtime.instance, index, &number), kErrorBadArgument);
        EXPECT_EQ(routines.getControl(realtime.instance, index, &control), kErrorBadArgument);
    }
    for (int32_t result : {
             // Types are numbered from 0, so typeCount is the first bad index. The calls after it
             // try an unknown code, a sample rate of 0, null pointers, a negative length, and each
             // kind of rendering on an instance of the other kind.
             routines.getType(suite.group.typeCount, &type),
             routines.createProcess(fourCC("K99R"), 48000, &services, &process),
             routines.createProcess(fourCC("K17R"), 0, &services, &process),
             routines.idle(nullptr),
             routines.readMeters(realtime.instance, nullptr, nullptr),
             routines.renderRealtime(realtime.instance, channels, channels, -1),
             routines.renderRealtime(offline.instance, channels, channels, 0),
             routines.renderOffline(realtime.instance, records, records, &number),
         }) {
        EXPECT_EQ(result, kErrorBadArgument);
    }
}

TEST_F(ProTools, ClosingDisposesOfWhatTheHostLeftBehind) {
    const ProToolsHost host(suite, "K17");
    // The host still holds its process here, so closing must release the MIDI client by itself;
    // after that even disposeProcess counts as out of order.
    EXPECT_EQ(suite.entries.close(), kNoError);
    EXPECT_EQ(host.midiClient.client, nullptr);
    EXPECT_EQ(suite.routines->disposeProcess(host.instance), kErrorOutOfOrder);
}
}  // namespace
