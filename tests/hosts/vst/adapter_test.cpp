/*
 * Checks how a VST host sees one pedal, the K17: its parameter descriptions, the length of the
 * texts it hands out and what its programs remember. Each test starts with a new host, talks to
 * the plug-in through dispatcher calls and parameter values, and plays no audio.
 */
#include "tests/support/plug_ins.h"

namespace {
struct Adapter : testing::Test {
    VstHost host{plugIn("K17")};
};

TEST_F(Adapter, DescribesItsParameters) {
    host.set(0, 1);
    host.set(1, 0);
    host.set(4, 1);
    const struct {
        int index;
        const char *name, *display, *label;
        int flags, min, max;
    } parameters[] = {
        {0, "On-Off", "Effect Off", "", 11, 0, 1},
        {1, "Gain", "-Inf", "dB", 14, -60, 12},
        {3, "Right", "100.0", "%", 14, 0, 100},
        {4, "Stereo Mode", "Wide", "", 15, 0, 1},
        {5, "n/a", "", "", 0, 0, 0},
        {-1, "n/a", "", "", 0, 0, 0},
    };
    for (const auto& [index, name, display, label, flags, min, max] : parameters) {
        SCOPED_TRACE(index);
        EXPECT_EQ(host.text(effGetParamName, index), name);
        EXPECT_EQ(host.text(effGetParamDisplay, index), display);
        EXPECT_EQ(host.text(effGetParamLabel, index), label);
        // Zeroed first, because a call that is refused must leave it so: the rows with flags 0 are
        // compared too.
        VstParameterProperties properties = {};
        EXPECT_EQ(host.dispatch(effGetParameterProperties, index, 0, &properties), flags != 0);
        EXPECT_EQ(std::tie(properties.flags, properties.minInteger, properties.maxInteger), std::tie(flags, min, max));
        EXPECT_STREQ(properties.label, label);
    }
}

TEST_F(Adapter, CutsTextsAndDoesNotPadThem) {
    char name[] = "A name far longer than any host expects";
    host.dispatch(effSetProgramName, 0, 0, name);
    // Cut to 23 characters, the last of which is the space after "than".
    EXPECT_EQ(host.text(effGetProgramName), "A name far longer than ");
    std::string accented = std::string(22, 'x') + "\xC3\xA9";  // The "\xC3" would fit, its character would not.
    host.dispatch(effSetProgramName, 0, 0, accented.data());
    EXPECT_EQ(host.text(effGetProgramName), std::string(22, 'x'));

    std::string buffer(8, '#');
    host.dispatch(effGetParamName, 1, 0, buffer.data());
    // Four letters and the terminator are written, and the three bytes behind them stay as they
    // were.
    EXPECT_EQ(buffer, std::string("Gain\0###", 8));
}

TEST_F(Adapter, ProgramsKeepTheirEdits) {
    host.selectProgram("Mono");
    host.set(0, 1);
    host.set(2, 0.25);
    host.selectProgram("Gain It");
    // The new program has its own switch position as well: 0, although Mono was just switched off.
    EXPECT_EQ((Samples{host.get(0), host.get(1), host.get(2)}), (Samples{0, 1, 0}));
    host.selectProgram("Mono");
    // The edits are back, and the 0.5 was never edited here, so it comes from the program itself.
    EXPECT_EQ((Samples{host.get(0), host.get(2), host.get(3)}), (Samples{1, 0.25, 0.5}));
}
}  // namespace
