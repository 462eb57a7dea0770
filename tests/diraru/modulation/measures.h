#pragma once

// Ways to read a modulation or an echo off a pedal's output.

#include <map>

#include "tests/support/signals.h"

inline int framesIn(double seconds, double sampleRate = kTestRate) { return static_cast<int>(seconds * sampleRate); }

/// Through a tremolo or a pan, this comes out as the gain itself.
inline Samples ones(double seconds, double sampleRate = kTestRate) { return Samples(framesIn(seconds, sampleRate), 1); }

/// How often a wave repeats, in Hz. Ripples within the middle half of its range do not count.
inline double cycleRate(std::span<const float> wave, double sampleRate = kTestRate) {
    const auto [bottom, top] = std::ranges::minmax(wave);
    const float margin = (top - bottom) / 4;
    std::vector<int> rises;
    bool wasLow = false;
    for (int index = 0; index < std::ssize(wave); ++index) {
        if (wasLow && wave[index] > top - margin) rises.push_back(index);
        wasLow = wave[index] < bottom + margin || (wasLow && wave[index] <= top - margin);
    }
    return rises.size() < 2 ? 0 : sampleRate * (rises.size() - 1) / (rises.back() - rises.front());
}

/// The level of each echo in an impulse response, by its position. The impulse itself, at 0, is left out.
using Echoes = std::map<int, float>;
inline Echoes echoesIn(const Samples& response) {
    Echoes echoes;
    for (int index = 1; index < std::ssize(response); ++index) {
        if (response[index] != 0) echoes[index] = response[index];
    }
    return echoes;
}

/// 0 when there is none.
inline int firstEcho(const Samples& response) {
    const Echoes echoes = echoesIn(response);
    return echoes.empty() ? 0 : echoes.begin()->first;
}
