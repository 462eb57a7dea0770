#pragma once

#include <iterator>
#include <string_view>

#include "framework/parameter.h"

/// Tap tempo and tempo sync find a pedal's parameters by these names.
inline constexpr std::string_view kTempoName = "Tempo", kRateName = "Rate", kSyncName = "Sync coeff", kTapName = "Tap";

enum SyncDivision { kSyncOff, kSync1_1, kSync1_2, kSync1_4, kSync1_4T, kSync1_8, kSync1_8T, kSync1_16, kSync1_16T };

inline constexpr std::string_view kSyncLabels[] = {"Off", "1/1",   "1/2",  "1/4",   "1/4 T",
                                                   "1/8", "1/8 T", "1/16", "1/16 T"};
inline constexpr std::string_view kTapLabels[] = {"Canceled", "Press On-Off to start"};

/// The last two parameters of every tempo-synced pedal.
constexpr ParameterInfo syncDivision() { return list(kSyncName, kSyncLabels); }
constexpr ParameterInfo tapMode() { return list(kTapName, kTapLabels); }

/// Cycles per beat of the host's tempo.
constexpr double syncMultiplier(int division) {
    constexpr double kMultipliers[] = {1, 0.25, 0.5, 1, 1.5, 2, 3, 4, 6};
    return division >= 0 && division < std::ssize(kMultipliers) ? kMultipliers[division] : 1;
}
