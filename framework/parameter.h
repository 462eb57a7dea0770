#pragma once

#include <atomic>
#include <span>
#include <string>
#include <string_view>

/// Chooses a parameter's curve and its display text.
enum ParamKind {
    kParamLinear = 0,
    kParamCentered = 2,  ///< One unit below the middle of the range, another above it.
    kParamList = 3,      ///< Whole numbers from 0, shown by name.
    kParamLog = 4,
    kParamDecibel = 5,  ///< Shows "-Inf" at the minimum.
    kParamSquared = 6,
    kParamOffAtMin = 7,
    kParamOffAtMax = 8,
};

float realToNormalized(float real, ParamKind kind, float min, float max);
float normalizedToReal(float normalized, ParamKind kind, float min, float max);

/// A row of a pedal's parameter table. The default is the value in the pedal's first preset.
struct ParameterInfo {
    std::string_view name;
    ParamKind kind;
    float minValue;
    float maxValue;
    float step;
    std::string_view unit = {};
    std::span<const std::string_view> labels = {};  ///< In place of the unit, for lists and centred parameters.
};

constexpr ParameterInfo linear(std::string_view name, float min, float max, std::string_view unit, float step = 1) {
    return {name, kParamLinear, min, max, step, unit};
}
constexpr ParameterInfo percent(std::string_view name) { return linear(name, 0, 100, "%"); }
constexpr ParameterInfo logarithmic(std::string_view name, float min, float max, std::string_view unit, float step) {
    return {name, kParamLog, min, max, step, unit};
}
constexpr ParameterInfo decibels(std::string_view name, float min, float max, float step) {
    return {name, kParamDecibel, min, max, step, "dB"};
}
constexpr ParameterInfo centered(std::string_view name, float reach, std::span<const std::string_view, 2> sides) {
    return {name, kParamCentered, -reach, reach, 1, {}, sides};
}
constexpr ParameterInfo list(std::string_view name, std::span<const std::string_view> labels, float step = 1) {
    return {name, kParamList, 0, static_cast<float>(labels.size() - 1), step, {}, labels};
}

inline constexpr std::string_view kOffOn[] = {"Off", "On"};

/// A parameter's current setting, both as the real value that the pedal reads and as the 0..1 that hosts and controls
/// exchange. Any thread may read and set it.
class CParameter {
public:
    /// Every setter raises `changedFlag`.
    CParameter(const ParameterInfo& description, float initialValue, std::atomic<bool>& changedFlag);

    /// Keeps a value beyond the range as it is (a tapped tempo, say); only its normalised form is limited.
    void setValue(float real);
    /// A list snaps its real value to the nearest entry, so that it sounds like the label it shows.
    void setNormalizedValue(float normalized);

    float value() const { return setting.load().real; }
    float normalizedValue() const { return setting.load().normalized; }
    float defaultNormalized() const { return normalize(defaultValue); }
    float normalize(float real) const { return realToNormalized(real, info.kind, info.minValue, info.maxValue); }
    /// The nearest value that the parameter's control could have produced; the default for NaN.
    float limit(float real) const;

    std::string_view getName() const { return info.name; }
    /// Empty for lists and centred parameters.
    std::string_view getUnit() const { return info.unit; }
    /// "Gain: 3.0 dB", "3.0 dB" or "3.0"; the name comes only with the unit. A negative `real` means the current value.
    std::string getValueText(bool withName, bool withUnit, float real = -1) const;

    const ParameterInfo info;
    const float defaultValue;

private:
    /// One atomic for both forms: whoever sets it last, they describe the same point.
    struct alignas(8) Setting {
        float real;
        float normalized;
    };
    static_assert(std::atomic<Setting>::is_always_lock_free);

    std::atomic<Setting> setting;
    std::atomic<bool>& changed;
};
