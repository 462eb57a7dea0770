#pragma once

#include <string_view>

#include "platform/protools/abi.h"

/// What the host is told about a pedal, beyond what follows from the table of pedals.
struct PedalRegistration {
    std::string_view modelCode;
    PlugInCategory category;
    int perTypeNumber;
};

/// In the order of the host's list.
inline constexpr PedalRegistration PedalRegistry[] = {
    {"K22", kCategorySoundField, 6}, {"K15", kCategoryModulation, 6}, {"K13", kCategoryDelay, 6},
    {"K19", kCategoryModulation, 6}, {"K26", kCategoryDynamics, 6},   {"K31", kCategoryHarmonic, 2},
    {"K36", kCategoryDynamics, 6},   {"K23", kCategoryModulation, 6}, {"K16", kCategoryEq, 6},
    {"K28", kCategoryDynamics, 6},   {"K34", kCategoryHarmonic, 2},   {"K25", kCategoryModulation, 6},
    {"K06", kCategoryReverb, 6},     {"K20", kCategoryModulation, 6}, {"K03", kCategoryNone, 6},
    {"K27", kCategoryHarmonic, 6},   {"K24", kCategoryHarmonic, 6},   {"K29", kCategoryHarmonic, 6},
    {"K30", kCategoryHarmonic, 6},   {"K17", kCategoryNone, 6},       {"K21", kCategoryEq, 6},
    {"K01", kCategoryEq, 6},         {"K08", kCategoryEq, 6},         {"K35", kCategoryModulation, 6},
    {"K09", kCategoryModulation, 6}, {"K11", kCategoryModulation, 6}, {"K07", kCategoryModulation, 6},
    {"K32", kCategoryHarmonic, 2},   {"K33", kCategoryHarmonic, 2},   {"K18", kCategoryEq, 6},
    {"K05", kCategoryEq, 6},         {"K04", kCategoryEq, 6},         {"K10", kCategoryHarmonic, 6},
    {"K02", kCategoryHarmonic, 6},   {"K14", kCategoryPitchShift, 6}, {"K12", kCategoryHarmonic, 6},
};
