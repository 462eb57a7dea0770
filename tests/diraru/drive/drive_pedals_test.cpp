#include "diraru/drive/drive_pedals.h"

#include "tests/support/rig.h"

namespace {
using Distortion = Rig<CQRVDistortionDSP>;
using Overdrive = Rig<CQRVOverDriveDSP>;

/// Too quiet to reach the clipper at any drive.
constexpr double kWhisper = 1e-5;

TEST(DrivePedals, BelowClippingTheVoicingAndTheFeedbackLoopShapeTheSound) {
    // The loop's delay grows from one frame at 32 kHz to three at 96 kHz, and no further.
    constexpr double kFrequencies[] = {200, 3000, 5400};
    const struct {
        double rate, distortionDb[3], overdriveDb[3];
    } responses[] = {
        {32000, {7.09, 5.36, 12.59}, {-13.69, 3.43, 5.64}},  {44100, {6.94, 4.03, 11.63}, {-13.70, 2.16, 4.89}},
        {48000, {6.92, 3.81, 11.50}, {-13.70, 1.97, 4.77}},  {96000, {6.83, 2.97, 11.09}, {-13.71, 1.23, 4.34}},
        {192000, {7.23, 2.55, 10.97}, {-13.71, 1.03, 4.24}},
    };
    for (const auto& [rate, distortionDb, overdriveDb] : responses) {
        Distortion distortion({{"Level", 100}, {"Color", 50}, {"Distortion", 0}}, rate);
        Overdrive overdrive({{"Level", 100}, {"Color", 50}, {"Drive", 0}}, rate);
        const double tolerance = rate > 96000 ? 0.2 : 0.05;  // Floats place the low notches coarsely there.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << kFrequencies[i] << " Hz at " << rate);
            EXPECT_NEAR(distortion.gainDb(kFrequencies[i], kWhisper), distortionDb[i], tolerance);
            EXPECT_NEAR(overdrive.gainDb(kFrequencies[i], kWhisper), overdriveDb[i], tolerance);
        }
    }
}

template <class Pedal>
double rangeDb(std::string_view knob, double frequency = 1000) {
    return Pedal({{knob, 100}}).gainDb(frequency, kWhisper) - Pedal({{knob, 0}}).gainDb(frequency, kWhisper);
}

TEST(DrivePedals, KnobsSpanTheirRanges) {
    EXPECT_NEAR(rangeDb<Distortion>("Distortion"), 40, 0.01);
    EXPECT_NEAR(rangeDb<Distortion>("Level"), 25, 0.01);
    EXPECT_NEAR(rangeDb<Overdrive>("Drive"), 55, 0.01);
    EXPECT_NEAR(rangeDb<Overdrive>("Level"), 50, 0.01);

    // Three sections, each 3 dB down at the corner and 0.25 dB an octave below it; the feedback gives 0.45 dB back.
    EXPECT_NEAR(rangeDb<Overdrive>("Color", 3000), 7.83, 0.02);
}

TEST(DrivePedals, OnlyTheOverdrivesFeedbackAddsToTheClippedLevel) {
    // Both make a square wave, whose fundamental is 2.1 dB above its height. At 1 kHz the output voicings take 1.19 and
    // 1.31 dB, and the overdrive's feedback adds 0.19 dB.
    EXPECT_NEAR(Distortion({{"Level", 100}, {"Distortion", 100}}).gainDb(1000, 1), -15 + 2.1 - 1.19, 0.03);
    EXPECT_NEAR(Overdrive({{"Level", 100}, {"Drive", 100}}).gainDb(1000, 1), -10 + 2.1 - 1.31 + 0.19, 0.03);
}

struct MixPoint {
    float mix;
    double wet, dry;
};

/// The wet path is deaf at 68 Hz, and at full drive it drowns the dry one at 1 kHz.
template <class Bass, class Guitar>
void expectMixLaw(std::string_view drive, double fullLevelDb, double voicingDb,
                  std::initializer_list<MixPoint> points) {
    const double wetPathDb = Guitar({{"Level", 100}, {drive, 100}}).gainDb(1000, kWhisper) - fullLevelDb;
    for (const auto& [mix, wet, dry] : points) {
        EXPECT_NEAR(Rig<Bass>({{"Mix", mix}, {drive, 0}}).gainDb(68), gainToDb(dry) + voicingDb, 0.3) << mix;
        if (mix == 0) continue;
        EXPECT_NEAR(Rig<Bass>({{"Mix", mix}, {drive, 100}}).gainDb(1000, kWhisper), gainToDb(wet) + wetPathDb, 0.5)
            << mix;
    }
}

TEST(DrivePedals, MixRaisesTheWetSignalAndThenLowersTheDry) {
    expectMixLaw<CQRVDistortionBassDSP, Distortion>(
        "Distortion", -15, 8.45, {{0, 0.002, 0.5335}, {40, 0.02, 0.5335}, {50, 0.0356, 0.5335}, {100, 0.0356, 0.03}});
    expectMixLaw<CQRVOverDriveBassDSP, Overdrive>(
        "Drive", -10, 7.69, {{0, 0.00025, 0.6325}, {40, 0.025, 0.6325}, {50, 0.0791, 0.6325}, {100, 0.0791, 0.002}});
}

TEST(DrivePedals, SoundNewAfterASuspend) {
    const Audio notes = pluckedNotes(3000, kTestRate);
    for (int frames : {100, 101, 102}) {
        Distortion pedal;
        pedal.play(noise(1, frames));
        pedal.dsp.reset();
        EXPECT_EQ(pedal.play(notes), Distortion().play(notes)) << frames;
    }
}
}  // namespace
