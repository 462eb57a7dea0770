#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMaxParameters = 12;

/// A row of a pedal's table of factory presets: a real value for each parameter, by position.
struct PresetInfo {
    std::string_view name;
    std::array<float, kMaxParameters> values;
};

/// A factory preset, or one from the user's preset file.
struct CPreset {
    std::string name;
    std::vector<float> values;
    bool factory;
};
