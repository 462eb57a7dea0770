/*
 * Measures the fast vector functions against the double-precision ones of the standard library. A
 * sweep bounds the error of each approximation, a second one counts how often exactPow misses the
 * nearest float, and the last test pins results that must be exact.
 */
#include "framework/fast_math.h"

#include <gtest/gtest.h>

#include "framework/units.h"

namespace {
TEST(FastMath, IsAboutAsExactAsAFloat) {
    constexpr double kTolerance = 3e-7;
    for (float share = 0; share <= 1; share += 1.0f / 4099) {
        // One share drives three ranges: octaves from -120 to 120, nearOne from 0.5 to 1.5 and
        // angle from 0 to a quarter turn.
        const float octaves = 240 * share - 120, nearOne = 0.5f + share, angle = share * kPi / 2;
        const double power = std::exp2(double{octaves}), logarithm = std::log2(double{nearOne});
        ASSERT_NEAR(fastExp2(octaves).left(), power, kTolerance * power);
        ASSERT_NEAR(fastLog2(power).left(), octaves, kTolerance * (1 + std::abs(octaves)));
        // Around 1 the logarithm nears 0 and the tolerance shrinks with it, so a small absolute
        // error already fails here.
        ASSERT_NEAR(fastLog2(nearOne).left(), logarithm, kTolerance * std::abs(logarithm));
        ASSERT_NEAR(fastCos(angle).left(), std::cos(double{angle}), kTolerance);
        ASSERT_NEAR(fastTan(angle / 2).left(), std::tan(angle / 2.0), kTolerance);
    }
}

TEST(FastMath, ExactPowGivesTheNearestFloat) {
    int misses = 0;
    for (float base = 1; base < 1e6f; base *= 1.001f) {
        float powers[4];
        exactPow(Quad(1, 2, 3, 4) * base, -0.875).store(powers);
        for (int lane = 0; lane < 4; ++lane) {
            misses += powers[lane] != static_cast<float>(std::pow((lane + 1) * base, -0.875));
        }
    }
    EXPECT_LT(misses, 10);
}

TEST(FastMath, IsExactWhereGainsDependOnIt) {
    EXPECT_EQ(fastLog2(1).left(), 0);
    EXPECT_EQ(fastExp2(0).left(), 1);
    EXPECT_EQ(fastLog2(1.001f * 256, -8).left(), fastLog2(1.001f).left());
    // The second argument is added to the exponent: -140 + 140 = 0, and 2 to the power of 0 is 1.
    EXPECT_EQ(fastExp2(-140, 140).left(), 1);
    for (float tooLow : {-127.0f, -1e6f, NAN}) EXPECT_EQ(fastExp2(tooLow).left(), 0);
}
}  // namespace
