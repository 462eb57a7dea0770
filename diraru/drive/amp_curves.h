#pragma once

#include "diraru/drive/spline_curve.h"

/// The bass preamp's two triodes, from grid volts to plate volts. Both invert.
extern const SplineCurve<64> kBassPreampShaper1, kBassPreampShaper2;

/// The two plates of the power amp's long-tailed pair: mirror images, but for their rails.
struct PhaseSplitterCurve {
    SplineCurve<32> inverting, following;
};
extern const PhaseSplitterCurve kPhaseSplitterCurve;

/// An output tube's plate current for its grid voltage.
extern const SplineCurve<64> kTubeCurveEL34, kTubeCurve6L6;

/// The saturation of the transformer's core.
extern const SplineCurve<16> kOutputTransformerCurve;
