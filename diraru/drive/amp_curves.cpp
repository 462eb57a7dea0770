/*
 * Holds the curves of the bass triodes, the phase splitter, the output tubes and the output
 * transformer as lists of knots, each an x with a value and at some knots a slope. Tables with
 * equal steps get their x from evenKnots(), the two triodes spell theirs out, and mirrored()
 * derives the splitter's second plate from the first. The knots then feed the SplineCurve
 * constants at the end. Those are constexpr, so no curve is built at start-up.
 */
#include "diraru/drive/amp_curves.h"

namespace {
// A slope set by hand. Its x has to be the position of a knot, since evenKnots() turns it into an
// index.
struct FixedSlope {
    double x, slope;
};

/// Spreads the values evenly from `first` to `last`.
template <size_t Count>
consteval std::array<Knot, Count> evenKnots(double first, double last, const double (&values)[Count],
                                            std::initializer_list<FixedSlope> slopes) {
    // There is one interval fewer than there are values: 33 values from -16 to 16 lie 1 apart, 65
    // from -56 to 200 lie 4 apart, and 17 from -1 to 1 lie 0.125 apart. These steps are exact in
    // binary, which the index below relies on.
    const double spacing = (last - first) / (Count - 1);
    std::array<Knot, Count> knots = {};
    for (size_t i = 0; i < Count; ++i) knots[i] = {first + i * spacing, values[i]};
    // The cast drops any fraction, so an x between two knots would put its slope on the lower one.
    // For -0.625 in the transformer's table, (-0.625 + 1) / 0.125 gives knot 3. An index past the
    // end does not compile, as the function is consteval.
    for (const auto [x, slope] : slopes) knots[static_cast<size_t>((x - first) / spacing)].slope = slope;
    return knots;
}

/// The curve that gives for x what this one gives for -x.
template <size_t Count>
consteval std::array<Knot, Count> mirrored(std::array<Knot, Count> knots) {
    // Negating x turns the order round, so reversing the knots keeps x rising from first to last.
    std::ranges::reverse(knots);
    for (Knot& knot : knots) {
        knot.x = -knot.x;
        // Mirroring flips a slope but not a value: the knot at 1 with -32.1282 and slope
        // -32.6714774 moves to -1 with -32.1282 and slope 32.6714774.
        if (knot.slope) *knot.slope = -*knot.slope;
    }
    return knots;
}

// The third number of a knot is its slope, given here only at 0. Knots lie 0.5 apart around 0,
// where the curve is steep, but 8 apart from -16 to -8, where the plate hardly moves.
constexpr Knot kBassTriode1[] = {
    {-16, 146.40207}, {-8, 146.40152},  {-6, 146.05198}, {-4, 123.44571},   //
    {-3, 97.02044},   {-2, 66.57734},   {-1, 33.95994},  {-0.5, 17.11359},  //
    {0, 0, -34.459},  {0.5, -17.33051}, {1, -34.83641},  {2, -70.23793},    //
    {3, -105.97686},  {4, -141.88174},  {6, -208.32466}, {8, -222.84752},   //
    {12, -225.47946}, {16, -226.10023},                                     //
};
constexpr Knot kBassTriode2[] = {
    {-32, 82.548637}, {-8, 82.54839},  {-6, 82.38804},   {-4, 70.20241},    //
    {-3, 55.17551},   {-2, 37.81538},  {-1, 19.26174},   {0, 0, -19.538},   //
    {1, -19.72228},   {2, -39.68494},  {3, -60.02522},   {4, -80.45363},    //
    {6, -121.6499},   {8, -163.14816}, {16, -278.73773}, {24, -281.78503},  //
    {32, -281.785},                                                         //
};

// The entry for x = 0 is 0.130448058, not zero. Mirroring leaves it in place, so both plates share
// this offset at rest.
constexpr double kInvertingPlateValues[] = {
    141.772,     141.772,  141.772,  141.772,  141.771,  141.771,  141.767,  141.744,   //
    141.607,     140.824,  137.377,  127.709,  110.612,  87.664,   60.775,   31.2904,   //
    0.130448058, -32.1282, -65.1421, -98.6641, -132.282, -163.401, -180.32,  -185.497,  //
    -187.722,    -188.999, -189.837, -190.441, -190.894, -191.265, -191.554, -191.801,  //
    -192.007,                                                                           //
};
constexpr std::array kInvertingPlate =
    evenKnots(-16, 16, kInvertingPlateValues, {{-1, -30.4444}, {0, -31.7849655}, {1, -32.6714774}});

// With steps of 4 from -56, x = 0 falls on index 14, which holds 0.0488234.
constexpr double kEL34Values[] = {
    8.61306e-07, 1.92524e-06, 4.40767e-06, 9.92984e-06, 2.22914e-05, 5.01069e-05, 0.000112474, 0.000251903,  //
    0.000562674, 0.00125029,  0.00275287,  0.00596629,  0.0125965,   0.0255303,   0.0488234,   0.0849661,    //
    0.133469,    0.195235,    0.268713,    0.351119,    0.438792,    0.526886,    0.608563,    0.675494,     //
    0.722848,    0.753359,    0.772931,    0.786062,    0.79536,     0.802266,    0.807812,    0.812899,     //
    0.816903,    0.820142,    0.822822,    0.825077,    0.827003,    0.828668,    0.830122,    0.831403,     //
    0.83254,     0.833556,    0.83447,     0.835295,    0.836045,    0.836729,    0.837355,    0.83793,      //
    0.83846,     0.83895,     0.839404,    0.839826,    0.840219,    0.840586,    0.840929,    0.841251,     //
    0.841553,    0.841837,    0.842105,    0.842358,    0.842597,    0.842823,    0.843037,    0.84324,      //
    0.843433,                                                                                                //
};
constexpr std::array kEL34 = evenKnots(-56, 200, kEL34Values, {{0, 0.00740892859}, {4, 0.0105738214}});
constexpr double k6L6Values[] = {
    4.32246e-05, 8.2528e-05, 0.000157461, 0.000300071, 0.000570601, 0.00108147, 0.00203893, 0.00381318,  //
    0.00704365,  0.0127748,  0.022574,    0.0385234,   0.062952,    0.094322,   0.133557,   0.181038,    //
    0.236262,    0.298281,   0.3659,      0.437784,    0.512406,    0.587789,   0.660914,   0.726823,    //
    0.779035,    0.814303,   0.835982,    0.849407,    0.858203,    0.864776,   0.87022,    0.874162,    //
    0.877158,    0.879518,   0.881432,    0.883018,    0.884357,    0.885503,   0.886498,   0.887369,    //
    0.888139,    0.888825,   0.88944,     0.889994,    0.890497,    0.890956,   0.891375,   0.89176,     //
    0.892115,    0.892443,   0.892747,    0.893029,    0.893293,    0.893539,   0.893769,   0.893985,    //
    0.894188,    0.894379,   0.894559,    0.894729,    0.89489,     0.895043,   0.895187,   0.895324,    //
    0.895455,                                                                                            //
};
constexpr std::array k6L6 = evenKnots(-56, 200, k6L6Values, {{0, 0.0108481357}, {4, 0.0128700387}});

// Odd around 0: opposite x have opposite values and equal slopes. Entries have to change in pairs,
// or the two halves of a wave would be shaped differently.
constexpr double kTransformerValues[] = {
    -1.3, -1.24816, -1.17989, -1.09495, -0.993135, -0.861977, -0.67095, -0.365892,       //
    0,    0.365892, 0.67095,  0.861977, 0.993135,  1.09495,   1.17989,  1.24816,   1.3,  //
};
constexpr std::array kTransformer = evenKnots(-1, 1, kTransformerValues,
                                              {{-0.625, 0.739260836},
                                               {-0.5, 0.910306747},
                                               {-0.125, 2.78101795},
                                               {0, 3.00019073},
                                               {0.125, 2.78101795},
                                               {0.5, 0.910306747},
                                               {0.625, 0.739260836}});
}  // namespace

// A constexpr variable at namespace scope is private to its file unless it was declared extern
// before, so these definitions need the header's declarations to be linkable from elsewhere.
constexpr SplineCurve<64> kBassPreampShaper1(std::to_array(kBassTriode1));
constexpr SplineCurve<64> kBassPreampShaper2(std::to_array(kBassTriode2));

constexpr PhaseSplitterCurve kPhaseSplitterCurve = {
    .inverting = {kInvertingPlate, 141.771332, -192.006699},
    .following = {mirrored(kInvertingPlate), -192.224884, 141.771652},
};

constexpr SplineCurve<64> kTubeCurveEL34(kEL34, 8.61287106e-07, 0.843433321);
constexpr SplineCurve<64> kTubeCurve6L6(k6L6, 4.32252891e-05, 0.895454824);

constexpr SplineCurve<16> kOutputTransformerCurve(kTransformer);
