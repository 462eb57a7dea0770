// What must hold for every row of the table of pedals.

#include <xmmintrin.h>

#include <cmath>
#include <cstring>
#include <random>

#include "framework/text.h"
#include "tests/support/plug_ins.h"

namespace {
struct EveryPedal : PedalTest {
    // A new instance of the same pedal with untouched settings, for comparison with `host`.
    std::unique_ptr<VstHost> twin() { return std::make_unique<VstHost>(plugIn(GetParam())); }

    /// Sets every knob and list at random, often to an end. The pedal stays on, and out of tap mode.
    void turnKnobs() {
        for (int index = 1; index < host.effect->numParams; ++index) {
            if (host.text(effGetParamName, index) == "Tap") continue;
            // The draw reaches 0.25 beyond either end and is then clamped, so about one value in
            // six is exactly 0 and one in six exactly 1.
            host.set(index, std::clamp(std::uniform_real_distribution(-0.25f, 1.25f)(random), 0.0f, 1.0f));
        }
    }

    VstHost host{plugIn(GetParam())};
    const Audio notes = pluckedNotes(12000, kTestRate);
    std::mt19937 random{1};
};
INSTANTIATE_FOR_EVERY_PEDAL(EveryPedal);

TEST_P(EveryPedal, IntroducesItself) {
    const std::string code(GetParam().modelCode);
    EXPECT_TRUE(host.text(effGetEffectName).starts_with(code + " - "));
    // K17, for example, has the id "k171".
    EXPECT_EQ(fourCCToString(host.effect->uniqueID), "k" + code.substr(1) + "1");
    EXPECT_EQ(host.text(effGetVendorString), "Quorvane");
    EXPECT_EQ(host.text(effGetProductString), "Quorvane Diraru");
    EXPECT_EQ(host.dispatch(effGetVendorVersion), 105);
    EXPECT_EQ(host.dispatch(effGetVstVersion), 2400);
    EXPECT_EQ(host.dispatch(effGetPlugCategory), 1);
    EXPECT_EQ(std::pair(host.effect->numInputs, host.effect->numOutputs), std::pair(2, 2));
    EXPECT_EQ(host.text(effGetProgramName), "Default");
    EXPECT_LE(host.effect->numParams, 1 + kMaxParameters);
}

TEST_P(EveryPedal, SwitchedOffIsABitExactCopy) {
    Audio input = notes;
    // A denormal, a negative zero and a NaN: values that arithmetic or flushing to zero could
    // alter, while a plain copy keeps them.
    input.left[5] = 1e-42f;
    input.left[6] = -0.0f;
    input.right[7] = NAN;
    // Played while the effect is on, so that any echo or filter has something left that must not
    // leak into the copy.
    host.play(notes);
    host.set(kOnOff, 1);
    const Audio output = host.play(input);
    // Compares bytes, because with == a NaN would differ from itself and -0 would equal 0.
    EXPECT_EQ(std::memcmp(output.left.data(), input.left.data(), input.frames() * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(output.right.data(), input.right.data(), input.frames() * sizeof(float)), 0);
}

TEST_P(EveryPedal, EveryPresetSoundsTheSameInPlace) {
    const auto inPlace = twin();
    for (int program = 0; program < host.effect->numPrograms; ++program) {
        for (VstHost* each : {&host, inPlace.get()}) each->dispatch(effSetProgram, 0, program);
        const Audio expected = host.play(notes);
        const Audio actual = processInBlocks(notes, 128, [&](float** in, float** out, int frames) {
            // The input goes into the output buffer first, which the plug-in then reads and
            // overwrites.
            for (int channel : {0, 1}) std::copy_n(in[channel], frames, out[channel]);
            inPlace->process(out, out, frames);
        });
        EXPECT_TRUE(isFinite(expected)) << program;
        EXPECT_EQ(actual, expected) << program;
    }
}

TEST_P(EveryPedal, SoundsTheSameInBlocksOfAnyLengthInPlaceOrNot) {
    Audio input = pluckedNotes(24000, kTestRate), output = Samples(input.frames());
    const Audio expected = twin()->play(input);
    const auto inPlace = twin();
    int start = 0;
    // A block of no frames must change nothing. The lengths before the last add up to 17786, so
    // the last is cut to the 6214 frames that remain.
    for (int length : {128, 0, 1, 2, 3, 5, 127, 16384, 129, 7, 1000, 24000}) {
        length = std::min(length, input.frames() - start);
        float* in[] = {&input.left[start], &input.right[start]};
        float* out[] = {&output.left[start], &output.right[start]};
        // This must come before the in-place call, which overwrites the input that both of them
        // read.
        host.process(in, out, length);
        inPlace->process(in, in, length);
        start += length;
    }
    // Other block lengths may cause tiny differences, so the result is only held to 80 dB below
    // the reference.
    EXPECT_GT(cancellationDb(output, expected), 80);
    // By now `input` holds the in-place output, which must match the other one exactly, as both
    // had the same blocks.
    EXPECT_EQ(input, output);
}

TEST_P(EveryPedal, StaysFiniteWhenEverythingJumpsBetweenShortBlocks) {
    // Only 24 frames, so settings jump again before any smoothing may have finished.
    const Audio loud(noise(1, 24, 1), noise(1, 24, 2));
    for (int block = 0; block < 600; ++block) {
        turnKnobs();
        // Off in about one block of eight.
        host.set(kOnOff, random() % 8 == 0);
        host.time.tempo = std::array{1, 120, 1000}[random() % 3];
        ASSERT_TRUE(isFinite(host.play(loud))) << block;
    }
}

TEST_P(EveryPedal, IgnoresIndicesProgramsValuesAndTemposThatAreOutOfRange) {
    const auto undisturbed = twin();
    const int parameters = host.effect->numParams, programs = host.effect->numPrograms;
    for (VstHost* each : {&host, undisturbed.get()}) {
        each->dispatch(effSetProgram, 0, programs - 1);
        // Turns the tempo sync up where there is one, so that a bad tempo, if it were accepted,
        // could be heard.
        if (each->text(effGetParamName, parameters - 2) == "Sync coeff") each->set(parameters - 2, 1);
    }

    for (int index = 0; index < parameters; ++index) {
        // Such values must be ignored, not limited: the twin never gets them, and must still sound
        // the same below.
        for (float value : {-0.1f, 1.5f, -INFINITY, INFINITY, NAN}) host.set(index, value);
    }
    for (int index : {-1, parameters, 1 + kMaxParameters, INT32_MIN, INT32_MAX}) {
        host.set(index, 1);
        EXPECT_EQ(host.get(index), 0);
        EXPECT_EQ(host.text(effGetParamName, index), "n/a");
        EXPECT_EQ(host.text(effGetParamDisplay, index) + host.text(effGetParamLabel, index), "");
        VstParameterProperties properties;
        EXPECT_FALSE(host.dispatch(effGetParameterProperties, index, 0, &properties));
    }
    for (int program : {-1, programs, INT32_MIN, INT32_MAX}) {
        host.dispatch(effSetProgram, 0, program);
        EXPECT_EQ(host.text(effGetProgramNameIndexed, program), "");
    }
    EXPECT_EQ(host.dispatch(effGetProgram), programs - 1);

    // The twin keeps its good tempo, so equal sound means that the bad one was ignored. 0.99 and
    // 1000.1 lie just outside the range.
    for (double tempo : {0.0, -120.0, 0.99, 1000.1, HUGE_VAL, std::nan("")}) {
        host.time.tempo = tempo;
        EXPECT_EQ(host.play(notes), undisturbed->play(notes)) << tempo;
    }
    // Nor has the program kept any of it.
    for (VstHost* each : {&host, undisturbed.get()}) each->dispatch(effSetProgram, 0, programs - 1);
    // Selecting the program again would bring back any bad value that had been stored in it.
    for (int index = 0; index < parameters; ++index) EXPECT_EQ(host.get(index), undisturbed->get(index)) << index;
}

TEST_P(EveryPedal, StaysFiniteAtAnyRateAndSetting) {
    const Audio loud(noise(1, 1500, 1), noise(1, 1500, 2));
    // In no order, so the same instance is thrown up and down between rates with whatever it still
    // holds.
    for (float rate :
         {192000.0f, 8000.0f, 44100.0f, 11025.0f, 96000.0f, 22050.5f, 176400.0f, 16000.0f, 88200.0f, 32000.0f}) {
        host.configure(rate, 128);
        for (int round = 0; round < 12; ++round) {
            turnKnobs();
            ASSERT_TRUE(isFinite(host.play(loud))) << rate << " Hz, round " << round;
        }
    }
}

TEST_P(EveryPedal, SurvivesAbsurdRatesBlockSizesAndTempos) {
    const Audio input = noise(1, 600);
    for (float absurd : {768000.0f, 1e-3f, 1e30f, 0.0f, -44100.0f, 1.0f, 1000.0f, INFINITY, NAN}) {
        host.configure(absurd, 128);
        // NaN is not greater than 1 either, so it gets the block size -1 as the zero and negative
        // rates do.
        host.dispatch(effSetBlockSize, 0, absurd > 1 ? INT32_MAX : -1);
        host.time.tempo = absurd;
        turnKnobs();
        // The output is not checked here: with such settings the plug-in only has to return.
        host.play(input);
    }
    host.configure(48000, 128);
    // Back at a normal rate the sound must be finite, although the last absurd tempo, NaN, is
    // still set.
    EXPECT_TRUE(isFinite(host.play(notes)));
}

TEST_P(EveryPedal, SoundsAgainAfterBrokenSamplesAndAReinitialisation) {
    const auto unharmed = twin();
    for (float broken : {NAN, INFINITY, -INFINITY, 3e38f, -1e20f}) {
        // The twin keeps in step, because some oscillators run on through a re-initialisation.
        unharmed->play(notes);
        unharmed->configure(48000, 128);
        const double level = rms(unharmed->play(notes).left);

        Audio input = notes;
        // Spreads the bad value over the notes, one frame later on the right than on the left.
        // With 12000 frames the last index is 11067, so index + 1 stays inside.
        for (int index = 100; index < input.frames(); index += 997) input.left[index] = input.right[index + 1] = broken;
        host.play(input);
        host.configure(48000, 128);
        const Audio output = host.play(notes);
        ASSERT_TRUE(isFinite(output)) << broken;
        // The level may differ by up to 3 dB: the pedal must sound again, not match sample for
        // sample.
        EXPECT_NEAR(gainToDb(rms(output.left) / level), 0, 3) << broken;
    }
}

TEST_P(EveryPedal, ASongSavedWithSixDecimalsReloadsTheSame) {
    const int last = host.effect->numParams - 1;
    const bool taps = host.text(effGetParamName, last) == "Tap";
    for (int round = 0; round < 20; ++round) {
        if (taps) host.set(last, 0);  // Or On-Off would only tap.
        host.set(kOnOff, round % 2);
        turnKnobs();
        // Together with On-Off this goes through all four combinations in every four rounds. It is
        // set last, since in tap mode On-Off would not switch.
        if (taps) host.set(last, round % 4 >= 2);
        const auto reloaded = twin();
        // Goes upwards, so On-Off is restored before Tap, which is the last parameter.
        for (int index = 0; index < host.effect->numParams; ++index) {
            // Six decimals are off by at most 0.0000005, which is within the tolerance below.
            reloaded->set(index, std::stof(formatText("%.6f", host.get(index))));
        }
        for (int index = 0; index < host.effect->numParams; ++index) {
            EXPECT_NEAR(reloaded->get(index), host.get(index), 1e-6) << index;
            const std::string shown = host.text(effGetParamDisplay, index);
            // A text with a decimal point may round to another last digit after that small change;
            // names and whole numbers must come back the same.
            if (shown.find('.') == shown.npos) {
                EXPECT_EQ(reloaded->text(effGetParamDisplay, index), shown);
            }
        }
    }
}

TEST_P(EveryPedal, GivesTheHostItsFloatingPointModeBack) {
    Audio buffer = notes;
    float* channels[] = {buffer.left.data(), buffer.right.data()};
    // All exceptions masked, rounding towards zero and denormals kept: a mode that the plug-in
    // would hardly set by itself.
    const unsigned original = _mm_getcsr(), unusual = _MM_MASK_MASK | _MM_ROUND_TOWARD_ZERO;
    _mm_setcsr(unusual);
    host.process(channels, channels, 128);
    const unsigned afterwards = _mm_getcsr();
    // Put back before the check, so that the test framework does not run in the unusual mode.
    _mm_setcsr(original);
    // The exception flags are left out, because any calculation may raise them.
    EXPECT_EQ(afterwards & ~_MM_EXCEPT_MASK, unusual);
}
}  // namespace
