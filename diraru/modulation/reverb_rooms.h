#pragma once

// The reverb's rooms. Every length is in samples at kRoomSampleRate.

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr double kRoomSampleRate = 44100;

inline int samplesAtRate(int roomSamples, double sampleRate) {
    return static_cast<int>(roomSamples * sampleRate / kRoomSampleRate);
}

struct ReverbRoomMode {
    /// A setting that follows the Decay knob.
    struct Range {
        int16_t shortest, longest;
        double at(double decay) const { return (longest - shortest) * decay + shortest; }
    };
    struct Shelf {
        int16_t hertz, tenthsOfDb;
    };

    std::string_view name;
    int16_t earlyLevel, lateLevel;  ///< In hundredths of a dB.
    int16_t pattern;
    Range tapSpread;  ///< In hundredths of a sample for each unit of the pattern.
    int16_t highpassHertz;
    Shelf earlyShelf;
    Range preDelay;
    Range combFeedback;  ///< In thousandths.
    int16_t dampingPercent;
    Shelf lateShelf;
    int16_t widthPercent;
};

inline constexpr ReverbRoomMode kReverbRoomModes[] = {
    {"Small Room", -327, -2493, 0, {5, 120}, 120, {2195, -71}, {0, 4278}, {722, 722}, 50, {3140, -81}, 100},
    {"Big Room", -1061, -1095, 0, {43, 199}, 62, {2450, -81}, {0, 529}, {500, 828}, 56, {4000, 0}, 100},
    {"Hall", -366, -1095, 2, {21, 199}, 150, {2209, -68}, {0, 3087}, {760, 980}, 15, {5742, -91}, 100},
    {"Long Hall", -1163, -1095, 0, {20, 199}, 184, {10984, -50}, {0, 2778}, {774, 980}, 16, {11678, 54}, 100},
    {"Spring", -2081, -1461, 1, {100, 199}, 625, {5297, -120}, {0, 1544}, {840, 940}, 57, {6007, -120}, 72},
    {"Verb", -10000, -1095, 2, {199, 199}, 161, {2596, -78}, {265, 4851}, {644, 980}, 12, {5014, -76}, 90},
    {"Tunnel", -100, -1095, 2, {115, 199}, 62, {1228, -120}, {794, 2822}, {902, 980}, 72, {3678, -91}, 100},
};

struct ReflectionPattern {
    static constexpr int kTaps = 11;
    struct TapSet {
        std::array<int16_t, kTaps> delays;  ///< In units that the room's spread turns into samples.
        std::array<int16_t, kTaps> gainsPercent;
    };

    int16_t diffuserLength;
    int16_t nearDiffusionPercent;  ///< The diffuser's feedback from a set of taps to its own side...
    int16_t farDiffusionPercent;   ///< ...and to the other.
    TapSet left, right;
};

inline constexpr ReflectionPattern kReflectionPatterns[] = {
    {65,
     58,
     72,
     {{1658, 1258, 1587, 2306, 2699, 3354, 3748, 4002, 4395, 5050, 5444},
      {-40, 64, -57, 44, 38, 30, -26, 24, 21, 17, -15}},
     {{1905, 793, 1658, 2052, 2954, 3100, 3601, 4148, 4650, 4796, 5844},
      {51, 77, 39, 48, 35, -33, 28, 23, 20, -19, 13}}},
    {66,
     58,
     72,
     {{1999, 1258, 1587, 2810, 3153, 3770, 4229, 4256, 4757, 4943, 5486},
      {-36, 61, -56, 44, 40, 36, -32, 31, 29, 28, -25}},
     {{2052, 793, 1999, 2342, 3435, 3604, 3963, 4564, 4692, 5050, 5737},
      {51, 67, 36, 48, 38, -36, 35, 31, 30, -27, 25}}},
    {66,
     58,
     72,
     {{1658, 1258, 1587, 2306, 2699, 3354, 3748, 4002, 4395, 5050, 5444},
      {-54, 64, -57, 44, 38, 30, -26, 24, 21, 18, -16}},
     {{1905, 793, 1658, 2052, 2954, 3100, 3601, 4148, 4650, 4796, 5844},
      {51, 77, 54, 48, 35, -33, 28, 23, 20, -19, 14}}},
};

/// The Freeverb tuning. On the right, every length is kReverbStereoSpread longer.
inline constexpr std::array kReverbCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
inline constexpr std::array kReverbAllpassLengths = {556, 441, 341, 225};
inline constexpr int kReverbStereoSpread = 23;
