/*
 * Compares the speaker simulators with tables of measured decibels, one row for each model. A long
 * impulse response is recorded once per model and then read at several frequencies. Further tests
 * cover the sample rate, on which the place of a dip depends, and the state of the filters when
 * the volume or the model changes.
 */
#include "diraru/drive/bass_speaker.h"
#include "diraru/drive/guitar_speaker.h"
#include "tests/support/rig.h"

namespace {
using Guitar = Rig<CQRVSpeakerSimulatorGuitarDSP>;
using Bass = Rig<CQRVSpeakerSimulatorBassDSP>;

// Long enough for the low landmarks: at 48 kHz it lasts about a third of a second, or 34 periods
// of 100 Hz.
constexpr int kResponseFrames = 16384;
// The columns of both tables follow this order, and the Combo 8 Far test picks 1000 Hz by its
// index 2.
constexpr double kLandmarks[] = {100, 400, 1000, 2500, 6000};

/// In decibels at 48 kHz: at the landmarks, and in the cabinet's deepest dip.
struct Response {
    double atLandmarks[std::size(kLandmarks)];
    double dipHz, atDip;
};

// A row's position is its model's number, both for the counter in expectResponses and for
// kCombo8Far as an index, so rows must not be reordered.
constexpr Response kGuitarResponses[] = {
    {{-18.6, -5.5, -4.5, -8.7, -6.2}, 1650, -23.0},    // Combo 8 Near
    {{-29.0, -13.1, -6.2, -8.5, -6.2}, 90, -37.3},     // Combo 8 Far
    {{-5.6, -2.5, -7.0, -3.2, -20.5}, 7600, -41.0},    // Combo 10 Near
    {{-6.0, -3.2, -7.6, -4.2, -19.5}, 7600, -38.2},    // Combo 10 Far
    {{-4.7, -1.7, -2.0, -5.9, -23.4}, 6700, -47.2},    // Combo 12V Near
    {{-7.6, -3.3, -10.2, -7.3, -22.8}, 7100, -55.3},   // Combo 12V Far
    {{-11.5, -4.1, -4.2, -10.1, -14.4}, 750, -18.8},   // Cabinet 112V On Axis
    {{-7.4, -1.6, -6.4, -7.1, -32.1}, 1530, -25.7},    // Cabinet 112V Off Axis
    {{-8.8, -3.7, -8.9, -1.5, -17.8}, 7600, -32.1},    // Cabinet 112V Far
    {{-10.8, -6.8, -11.5, -4.5, -23.1}, 6500, -46.3},  // Cabinet 412 On Axis
    {{-9.7, -7.6, -10.6, -5.2, -44.4}, 6000, -44.4},   // Cabinet 412 Off Axis
    {{-3.7, -1.3, -26.3, -4.7, -22.0}, 1250, -38.6},   // Cabinet 412 Far
    {{-8.6, -4.7, -16.5, -4.5, -12.6}, 1010, -18.1},   // Cabinet 412V On Axis
    {{-9.0, -5.5, -12.3, -12.5, -29.7}, 5800, -43.8},  // Cabinet 412V Off Axis
    {{-9.9, -4.2, -17.6, -10.0, -16.1}, 1300, -34.6},  // Cabinet 412V Far
};
constexpr Response kBassResponses[] = {
    {{-1.7, -2.8, -10.5, -0.9, -31.2}, 6800, -50.8},  // 210 On Axis
    {{-1.7, -2.7, -11.1, 1.8, -27.5}, 6800, -48.0},   // 210 On Axis + Horn
    {{-1.1, -3.7, -8.0, -14.4, -38.4}, 5700, -42.1},  // 210 Off Axis
    {{-1.1, -3.7, -8.6, -11.7, -34.8}, 5700, -37.8},  // 210 Off Axis + Horn
    {{-1.8, -4.0, -6.4, -11.3, -35.8}, 5700, -46.4},  // 210 Far
    {{-1.8, -4.0, -7.6, -10.2, -30.1}, 5700, -39.8},  // 210 Far + Horn
};

template <class Pedal>
void expectResponses(std::span<const Response> responses) {
    // One pedal goes through the whole table, so each model after the first is also tested for
    // traces of the one before it.
    Pedal pedal;
    float model = 0;
    for (const auto& [atLandmarks, dipHz, atDip] : responses) {
        SCOPED_TRACE(model);
        // The number goes up only after use, so the trace above and the setting here name the same
        // model.
        const Samples response = pedal.set("Speaker Type", model++).play(impulse(kResponseFrames)).right;
        for (size_t i = 0; i < std::size(kLandmarks); ++i) {
            EXPECT_NEAR(responseDb(response, kLandmarks[i]), atLandmarks[i], 0.1) << kLandmarks[i];
        }
        EXPECT_NEAR(responseDb(response, dipHz), atDip, 0.1) << dipHz;
    }
}

TEST(Speakers, EveryGuitarCabinetHasItsResponse) { expectResponses<Guitar>(kGuitarResponses); }
TEST(Speakers, EveryBassCabinetHasItsResponse) { expectResponses<Bass>(kBassResponses); }

TEST(Speakers, Combo8FarIsAsLoudWhenLoadedAsWhenChosen) {
    // The model is chosen at construction and the sample rate is set afterwards, with no further
    // change of type before the reading.
    Guitar pedal({{"Speaker Type", kCombo8Far}});
    pedal.dsp.setSampleRate(kTestRate);
    EXPECT_NEAR(pedal.gainDb(1000), kGuitarResponses[kCombo8Far].atLandmarks[2], 0.1);
}

TEST(Speakers, TheBassDipAboveHalfTheRateFoldsDownOrIsLeftOut) {
    const auto depthDb = [](double frequency, double rate) {
        Bass pedal({{"Speaker Type", k210OnAxis}}, rate);
        // The depth is the mean gain 500 Hz to either side less the gain in the middle, so a dip
        // comes out positive and a smooth slope nearly cancels.
        return (pedal.gainDb(frequency - 500) + pedal.gainDb(frequency + 500)) / 2 - pedal.gainDb(frequency);
    };
    // Mirrored at half of 44100 Hz, 10400 Hz stands for 33700 Hz. At 48 kHz it would stand for
    // 37600 Hz, so the dip must not show there.
    EXPECT_GT(depthDb(10400, 44100), 5);
    EXPECT_LT(depthDb(10400, 48000), 1);
    for (double rate : {88200, 96000}) {
        // This is the 1000 Hz figure from the first row of the bass table, which must hold at the
        // doubled rates too.
        EXPECT_NEAR(Bass({{"Speaker Type", k210OnAxis}}, rate).gainDb(1000), -10.5, 0.1);
    }
}

TEST(Speakers, VolumeScalesTheRingingAndANewModelSilencesIt) {
    for (float model : {k210OffAxis, k210OffAxisHorn}) {
        Bass turned({{"Speaker Type", model}}), still({{"Speaker Type", model}});
        for (Bass* pedal : {&turned, &still}) pedal->play(noise(1, 256));
        const Samples silence(64);
        // With silence going in, only the ringing of the noise is left. It must shrink by the full
        // -40 dB, a factor of 0.01, so the volume has to act on the tail and not just on new
        // input.
        EXPECT_NEAR(rms(turned.set("Volume", -40).play(silence).left) / rms(still.play(silence).left), 0.01, 1e-6);
        EXPECT_EQ(peak(still.set("Speaker Type", k210FarHorn).play(silence).left), 0);
    }
}
}  // namespace
