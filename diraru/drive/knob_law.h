#pragma once

#include "framework/units.h"

/// A knob marked 0 to 100 that is linear in decibels.
struct KnobLaw {
    double lowestDb, highestDb;

    double gainAt(double percent) const { return dbToGain(std::lerp(lowestDb, highestDb, percent / 100)); }
};

/// The "Output" knob of the blues drive and the guitar preamps.
inline constexpr KnobLaw kOutputLaw = {-40, 20};
