/*
 * Checks each amp curve against one table of input ranges, end values and known points. The first
 * test covers the points and inputs outside the range, and the second walks through each range
 * looking for reversals, jumps and kinks. The third measures slopes right beside zero, where the
 * table's tolerances are too coarse to show an error.
 */
#include "diraru/drive/amp_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
struct Curve {
    const char* name;
    std::function<Stereo(Stereo)> shape;
    float from, to;
    double lowRail, highRail;
    std::vector<std::pair<float, double>> points;

    double at(float input) const { return shape(Stereo(0, input)).right(); }
    // Scales the tolerance to the curve, with a positive result for falling ones too: a millionth
    // of it is about 3.7e-4 for bass 1 but 8.4e-7 for EL34.
    double height() const { return std::abs(highRail - lowRail); }
};

// The points between two knots lie on the segments that are fixed by their slopes.
const Curve kCurves[] = {
    {"bass 1",
     kBassPreampShaper1,
     -16,
     16,
     146.40207,
     -226.10023,
     {{-6, 146.05198}, {-0.5, 17.11359}, {0, 0}, {3, -105.97686}, {12, -225.47946}}},
    {"bass 2",
     kBassPreampShaper2,
     -32,
     32,
     82.548637,
     -281.785,
     {{-4, 70.20241}, {0, 0}, {8, -163.14816}, {16, -278.73773}}},
    {"inverting",
     kPhaseSplitterCurve.inverting,
     -16,
     16,
     141.771332,
     -192.006699,
     {{-5, 127.709}, {-0.5, 15.878006}, {0, 0.130448}, {6, -180.32}}},
    {"following",
     kPhaseSplitterCurve.following,
     -16,
     16,
     -192.224884,
     141.771652,
     {{-16, -192.007}, {-0.5, -15.888041}, {0, 0.130448}, {5, 127.709}}},
    {"EL34",
     kTubeCurveEL34,
     -56,
     200,
     8.61287106e-07,
     0.843433321,
     {{-12, 0.00596629}, {2, 0.0653123}, {32, 0.608563}, {196, 0.84324}}},
    {"6L6",
     kTubeCurve6L6,
     -56,
     200,
     4.32252891e-05,
     0.895454824,
     {{-12, 0.0385234}, {2, 0.1562863}, {32, 0.660914}, {196, 0.895324}}},
    {"transformer",
     kOutputTransformerCurve,
     -1,
     1,
     -1.3,
     1.3,
     {{-0.25, -0.67095}, {0, 0}, {0.0625, 0.1863704}, {0.5625, 1.0467136}, {-0.5625, -1.0467136}}},
};

TEST(AmpCurves, PassThroughTheirPointsAndEndOnTheirRails) {
    for (const Curve& curve : kCurves) {
        SCOPED_TRACE(curve.name);
        for (const auto& [input, output] : curve.points)
            EXPECT_NEAR(curve.at(input), output, 1e-6 * curve.height()) << input;
        // Just outside the range, too large for an integer index, and infinite.
        for (float beyond : {0.01f, 1e30f, INFINITY}) {
            EXPECT_FLOAT_EQ(curve.at(curve.from - beyond), curve.lowRail);
            EXPECT_FLOAT_EQ(curve.at(curve.to + beyond), curve.highRail);
        }
        EXPECT_TRUE(std::isfinite(curve.at(NAN)));
    }
}

TEST(AmpCurves, AreMonotoneWithoutStepsOrKinks) {
    constexpr int kSteps = 2048;
    for (const Curve& curve : kCurves) {
        const float step = (curve.to - curve.from) / kSteps;
        const auto share = [&](int index) {
            // Dividing by the signed difference makes falling curves rise from 0 to 1 as well:
            // bass 1 at input 0 gives -146.4 / -372.5 = 0.393.
            return (curve.at(curve.from + index * step) - curve.lowRail) / (curve.highRail - curve.lowRail);
        };
        for (int index = 1; index < kSteps - 1; ++index) {
            const double riseBefore = share(index) - share(index - 1), riseAfter = share(index + 1) - share(index);
            // The average rise is 1/2048, about 4.9e-4. The first limit leaves room for rounding
            // alone; the second holds the change in slope between neighbouring steps below a tenth
            // of that average.
            ASSERT_GT(riseAfter, -2e-6) << curve.name << " at " << curve.from + index * step;
            ASSERT_NEAR(riseAfter, riseBefore, 4e-5) << curve.name << " at " << curve.from + index * step;
        }
    }
}

TEST(AmpCurves, KeepTheirSlopesForTheQuietestSignals) {
    // Both signs are tried so that a slope that differs across zero fails.
    for (float tiny : {1e-9f, -1e-9f}) {
        EXPECT_NEAR(kBassPreampShaper1(tiny).left() / tiny, -34.459, 1e-4);
        EXPECT_NEAR(kBassPreampShaper2(tiny).left() / tiny, -19.538, 1e-4);
        EXPECT_NEAR(kOutputTransformerCurve(tiny).left() / tiny, 3.00019, 1e-4);
    }
}
}  // namespace
