/*
 * Converts between the host's full int32_t range and 0..1, and keeps each control's current value
 * beside the description the host reads. The value is atomic, so threads can share it without a
 * lock. The description is fixed at construction, and its default does not follow later changes of
 * the value.
 */
#pragma once

#include <atomic>
#include <cmath>
#include <string>

#include "platform/protools/abi.h"

inline float longToNormalized(int32_t value) {
    // Subtracted in double, because in int32_t the difference would overflow for every value from
    // 0 up.
    return static_cast<float>((static_cast<double>(value) - INT32_MIN) / UINT32_MAX);
}

/// What lies outside 0..1 goes to the nearer end, and NaN to the top.
inline int32_t normalizedToLong(float normalized) {
    const double limited = normalized < 0 ? 0 : normalized <= 1 ? normalized : 1;
    // Adding 0.5 before floor rounds to the nearest step: 0 gives INT32_MIN, 0.5 gives 0 and 1
    // gives INT32_MAX.
    return static_cast<int32_t>(std::floor(limited * UINT32_MAX + INT32_MIN + 0.5));
}

/// Something that the host can show, store and automate.
class CPluginControl {
public:
    virtual ~CPluginControl() = default;

    const ControlInfo& describe() const { return info; }

    std::atomic<int32_t> value;

protected:
    // Members are initialised in order of declaration, so `info` must stay after `names` and
    // `value`, from which it takes its text pointer and default.
    CPluginControl(uint32_t id, std::string controlNames, bool isSwitch, float defaultNormalized)
        : value(normalizedToLong(defaultNormalized)),
          names(std::move(controlNames)),
          info{id, names.c_str(), isSwitch, value} {}

private:
    const std::string names;
    const ControlInfo info;
};

class CPluginControl_OnOff final : public CPluginControl {
public:
    CPluginControl_OnOff(uint32_t id, std::string controlNames, bool initiallyOn)
        : CPluginControl(id, std::move(controlNames), true, initiallyOn) {}
};

/// Runs from 0 to 1.
class CPluginControl_Linear final : public CPluginControl {
public:
    CPluginControl_Linear(uint32_t id, std::string controlNames, float defaultNormalized)
        : CPluginControl(id, std::move(controlNames), false, defaultNormalized) {}
};
