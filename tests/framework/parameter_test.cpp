/*
 * Checks how a parameter converts between normalized and real values, what it keeps when set
 * beyond its range and how it prints itself, then the text helpers for four-character codes,
 * rounding and UTF-8. Most tests walk a table of inputs and expected results.
 */
#include "framework/parameter.h"

#include <gtest/gtest.h>

#include "framework/text.h"

namespace {
constexpr std::string_view kSides[] = {"% Left", "% Right"};
constexpr std::string_view kRooms[] = {"Booth", "Club", "Hall", "Cave"};
std::atomic<bool> changed;

TEST(Parameter, CurvesMapBothWays) {
    // Worked by hand: linear is -60 + 0.25 * 72 = -42, logarithmic is 20 * 100^0.5 = 200 and
    // squared is 10 + 0.5^2 * 100 = 35.
    const struct {
        ParamKind kind;
        float min, max, normalized, real;
    } points[] = {
        {kParamLinear, -60, 12, 0.25, -42},
        {kParamLog, 20, 2000, 0.5, 200},
        {kParamLog, 20, 2000, 0, 20},
        {kParamSquared, 10, 110, 0.5, 35},
    };
    for (const auto& [kind, min, max, normalized, real] : points) {
        EXPECT_FLOAT_EQ(normalizedToReal(normalized, kind, min, max), real);
        EXPECT_FLOAT_EQ(realToNormalized(real, kind, min, max), normalized);
    }
    // Exact equality, as a power that is a rounding step off would miss the maximum. The value -1
    // has no logarithm and must land on 0.
    EXPECT_EQ(normalizedToReal(1, kParamLog, 0.02, 20), 20);
    EXPECT_EQ(realToNormalized(-1, kParamLog, 0.02, 20), 0);
}

TEST(Parameter, KeepsARealValueBeyondItsRange) {
    CParameter depth(percent("Depth"), 50, changed);
    depth.setValue(250);
    EXPECT_EQ(depth.value(), 250);
    EXPECT_EQ(depth.normalizedValue(), 1);
}

TEST(Parameter, AListSoundsTheEntryItShows) {
    CParameter room(list("Room", kRooms), 0, changed);
    // Four entries span three steps, and the nearest one counts: 0.333333 * 3 = 0.999999 gives 1,
    // where cutting off the fraction would give 0, and 0.5 * 3 = 1.5 gives 2.
    for (const auto& [normalized, entry] : {std::pair{0.333333f, 1}, {0.49f, 1}, {0.5f, 2}, {0.9f, 3}}) {
        room.setNormalizedValue(normalized);
        EXPECT_EQ(room.value(), entry);
        EXPECT_EQ(room.getValueText(false, false), kRooms[entry]);
        // The normalized value comes back as it was set, not moved to the entry's own position
        // such as 1/3.
        EXPECT_EQ(room.normalizedValue(), normalized);
    }
}

TEST(Parameter, TextsFollowTheKind) {
    // A centred value takes its side from its sign and has none at 0. A list rounds 1.5 up to
    // entry 2 and holds 9 to its last entry. Decibels read -Inf at the minimum itself, but half a
    // decibel above it they are a number again.
    const struct {
        ParameterInfo info;
        float value;
        const char *full, *bare;
    } cases[] = {
        {percent("Mix"), 42.26, "Mix: 42.3 %", "42.3"},
        {centered("Center", 40, kSides), -10, "Center: -10.0 % Left", "-10.0"},
        {centered("Center", 40, kSides), 0, "Center: 0.0 ", "0.0"},
        {centered("Center", 40, kSides), 10, "Center: 10.0 % Right", "10.0"},
        {list("Room", kRooms), 1.5, "Room:  Hall", "Hall"},
        {list("Room", kRooms), 9, "Room:  Cave", "Cave"},
        {decibels("Gain", -60, 12, 1), -60, "Gain: -Inf ", "-Inf"},
        {decibels("Gain", -60, 12, 1), -59.5, "Gain: -59.5 dB", "-59.5"},
        {{"Cut", kParamOffAtMin, 20, 200, 1, "Hz"}, 20, "Cut: Off ", "Off"},
        {{"Cut", kParamOffAtMax, 20, 200, 1, "Hz"}, 200, "Cut: Off ", "Off"},
    };
    for (const auto& [info, value, full, bare] : cases) {
        const CParameter parameter(info, value, changed);
        EXPECT_EQ(parameter.getValueText(true, true), full);
        EXPECT_EQ(parameter.getValueText(true, false), bare);
    }
    // The last argument replaces the stored value: the parameter holds 0, "Booth", yet entry 1 is
    // printed.
    EXPECT_EQ(CParameter(list("Room", kRooms), 0, changed).getValueText(false, true, 1), " Club");
}

TEST(Text, FourCharacterCodesAndRounding) {
    EXPECT_EQ(fourCCToString(0x6B313731), "k171");
    // The zero byte is left out of the text.
    EXPECT_EQ(fourCCToString(0x6B310031), "k1");
    // The first character goes into the lowest byte, so the code reads backwards, and a short text
    // is filled up with x.
    EXPECT_EQ(fourCCToString(stringToFourCC("Gain 100 Hz")), "niaG");
    EXPECT_EQ(fourCCToString(stringToFourCC("Q")), "xxxQ");

    // The scaled value is rounded to a float before the half is added: as floats, 0.12345 and 0.00005 lie a shade
    // below 1234.5 and 0.5 once scaled exactly, but on them once scaled as floats.
    std::vector<float> values = {0.123456, -0.00006, 18500, 0.12345, 0.00005};
    // -0.00006 scales to -0.6, and with the half added to -0.1, which must end as 0 and not as -1.
    roundValues(values, 4);
    EXPECT_EQ(values, (std::vector<float>{0.1235, 0, 18500, 0.1235, 0.0001}));
}

TEST(Text, Utf8IsWellFormedAndCutBetweenCharacters) {
    // e acute, the euro sign and a musical symbol: two, three and four bytes.
    const std::string sound = "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E";
    EXPECT_TRUE(isUtf8(sound));
    EXPECT_TRUE(isUtf8(""));
    // In order: a lone Latin-1 byte, a lead byte without its follower, a follower without a lead,
    // overlong forms of two and three bytes, a surrogate, two values above U+10FFFF, a cut-off
    // euro sign and a surplus follower.
    for (const char* broken : {"Caf\xE9", "\xC3", "\xA9", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                               "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xE2\x82", "\xC3\xA9\xA9"}) {
        EXPECT_FALSE(isUtf8(broken)) << broken;
    }

    // Sizes count bytes. The accent fills bytes 4 and 5, so a size of 4 falls back to 3. The last
    // symbol fills 11 to 14, so 13 falls back to 10.
    const struct {
        size_t size;
        std::string_view cut;
    } cuts[] = {{99, sound},
                {5, "Caf\xC3\xA9"},
                {4, "Caf"},
                {3, "Caf"},
                {9, "Caf\xC3\xA9 \xE2\x82\xAC"},
                {8, "Caf\xC3\xA9 "},
                {13, "Caf\xC3\xA9 \xE2\x82\xAC "},
                {10, "Caf\xC3\xA9 \xE2\x82\xAC "},
                {0, ""}};
    for (const auto& [size, cut] : cuts) EXPECT_EQ(cutUtf8(sound, size), cut) << size;
}
}  // namespace
