/*
 * Holds one DSP object for a test, sets its parameters by name and feeds it audio. Settings and
 * playing work on the same dsp, so what it keeps from one call is there in the next. set() and
 * preset() return the rig so that calls can be chained.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>

#include "framework/dsp_alg_interface.h"
#include "tests/support/signals.h"

/// A pedal on the bench, set by the names and real values that its face shows.
///
///     Rig<CQRVLevelControlDSP> rig({{"Gain", 6}});
///     EXPECT_NEAR(rig.gainDb(1000), 6, 0.01);
template <class Dsp>
class Rig {
public:
    struct Setting {
        std::string_view name;
        float value;
    };
    static constexpr int kBlockSize = 128;

    explicit Rig(std::initializer_list<Setting> settings = {}, double rate = kTestRate)
        : dsp(rate, kBlockSize), sampleRate(rate) {
        for (const auto& [name, value] : settings) set(name, value);
    }

    Rig& set(std::string_view name, float value) {
        CParameter* parameter = dsp.findParameterByName(name);
        // A misspelt name throws here instead of leaving the setting unchanged.
        if (!parameter) throw std::invalid_argument("No parameter " + std::string(name));
        parameter->setValue(value);
        return *this;
    }

    Rig& preset(std::string_view name) {
        if (!dsp.findPresetByName(name)) throw std::invalid_argument("No preset " + std::string(name));
        dsp.applyPresetByName(name);
        return *this;
    }

    Audio play(const Audio& input, int blockSize = kBlockSize) {
        return processInBlocks(input, blockSize, std::bind_front(&Dsp::process, &dsp));
    }

    /// The settled gain on the left, for a sine on both sides.
    double gainDb(double frequency, double amplitude = 0.01) {
        // Half a second is played and the first half of that dropped. At 48 kHz this leaves 12000
        // of 24000 frames, in which multiples of 4 Hz complete whole cycles.
        const Audio output = play(sine(frequency, amplitude, static_cast<int>(sampleRate / 2), sampleRate));
        return gainToDb(amplitudeAt(secondHalf(output.left), frequency, sampleRate) / amplitude);
    }

    Dsp dsp;
    const double sampleRate;
};
