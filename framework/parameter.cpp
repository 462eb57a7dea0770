/*
 * Converts a setting between its real value and a control position of 0..1, and formats it as
 * text. `CParameter` keeps both forms together: whichever is set, the other is derived from it,
 * and then the shared change flag goes up. The parameter's kind selects the curve, and the two
 * conversion functions undo each other within the range.
 */
#include "framework/parameter.h"

#include <algorithm>
#include <cmath>

#include "framework/text.h"

namespace {
// Halves go up: 1.5 becomes entry 2.
float nearestEntry(float real) { return static_cast<float>(std::floor(real + 0.5)); }

struct Reading {
    std::string number;
    std::string_view unit;
};

Reading read(const ParameterInfo& info, float real) {
    const std::string number = formatText("%.1f", real);
    const Reading plain = {number, info.unit};
    const float middle = (info.minValue + info.maxValue) / 2;
    switch (info.kind) {
        case kParamLinear:
        case kParamLog:
        case kParamSquared: return plain;
        // A value below the middle takes label 0 and one above it label 1; the exact middle has no
        // label.
        case kParamCentered: return {number, real == middle ? "" : info.labels[real > middle]};
        case kParamList:
            // The clamp keeps the index between 0 and the entry for `maxValue`.
            return {"", info.labels[static_cast<size_t>(nearestEntry(std::clamp(real, 0.0f, info.maxValue)))]};
        case kParamDecibel: return real > info.minValue ? plain : Reading{"-Inf", ""};
        case kParamOffAtMin: return real > info.minValue ? plain : Reading{"Off", ""};
        case kParamOffAtMax: return real < info.maxValue ? plain : Reading{"Off", ""};
    }
    return {number, ""};
}
}  // namespace

float realToNormalized(float real, ParamKind kind, float min, float max) {
    const double low = min, high = max;
    // On a squared range of 0 to 100, 25 sits at 0.5; on a logarithmic one of 20 to 2000, 200
    // does.
    if (kind == kParamSquared) return std::sqrt((real - low) / (high - low));
    const double limited = std::clamp(real, min, max);
    if (kind == kParamLog) return (std::log(limited) - std::log(low)) / (std::log(high) - std::log(low));
    return (limited - low) / (high - low);
}

float normalizedToReal(float normalized, ParamKind kind, float min, float max) {
    const double low = min, high = max;
    if (kind == kParamSquared) return low + (high - low) * normalized * normalized;
    if (kind != kParamLog) return low + (high - low) * normalized;
    // The top must be exact: some pedals change their behaviour there.
    return normalized == 1 ? high : std::exp(std::log(low) + normalized * (std::log(high) - std::log(low)));
}

CParameter::CParameter(const ParameterInfo& description, float initialValue, std::atomic<bool>& changedFlag)
    : info(description),
      defaultValue(initialValue),
      setting({initialValue, defaultNormalized()}),
      changed(changedFlag) {}

void CParameter::setValue(float real) {
    // The value is stored as given, without a range check, so a caller with doubtful input has to
    // use `limit` first.
    setting = {real, normalize(real)};
    changed = true;
}

void CParameter::setNormalizedValue(float normalized) {
    const float real = normalizedToReal(normalized, info.kind, info.minValue, info.maxValue);
    // A list rounds its value but keeps the position as sent: with entries 0 to 3, a position of
    // 0.4 gives 1.2 and so entry 1, while the position stays 0.4.
    setting = {info.kind == kParamList ? nearestEntry(real) : real, normalized};
    changed = true;
}

float CParameter::limit(float real) const {
    // `std::clamp` would let NaN through.
    if (std::isnan(real)) return defaultValue;
    const float limited = std::clamp(real, info.minValue, info.maxValue);
    return info.kind == kParamList ? nearestEntry(limited) : limited;
}

std::string CParameter::getValueText(bool withName, bool withUnit, float real) const {
    // A negative `real` stands for the current value.
    const auto [number, unit] = read(info, real < 0 ? value() : real);
    // The text of a list entry sits in `unit`, so it is returned even when no unit is wanted.
    if (!withUnit) return info.kind == kParamList ? std::string(unit) : number;
    const std::string prefix = withName ? std::string(info.name) + ": " : "";
    return prefix + number + " " + std::string(unit);
}
