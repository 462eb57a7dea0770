// Plays every DLL in LMMS, a host that knows nothing of our code, and compares the result with the pedal run natively.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "framework/text.h"
#include "tests/support/plug_ins.h"

namespace {
constexpr int kLmmsRate = 44100, kLmmsBlockSize = 256;

struct Lmms : PedalTest {
    Lmms() {
        std::filesystem::create_directories(folder);
        // Quiet, because LMMS clips what it renders.
        Audio notes = pluckedNotes(kLmmsRate, kLmmsRate);
        for (Samples* channel : {&notes.left, &notes.right}) {
            for (float& sample : *channel) sample /= 8;
        }
        writeRaw(folder / "in.f32", notes);
        shell("sox --rate 44100 --channels 2 in.f32 in.wav");
    }
    ~Lmms() override { std::filesystem::remove_all(folder); }

    /// Runs a command in the folder and returns what it printed.
    std::string shell(const std::string& command) {
        const int status = std::system(("cd '" + folder.string() + "' && " + command + " >log 2>&1").c_str());
        std::ifstream stream(folder / "log");
        const std::string printed(std::istreambuf_iterator<char>(stream), {});
        EXPECT_EQ(status, 0) << command << '\n' << printed;
        return printed;
    }

    /// Renders a song of one track, which plays the notes through these effects.
    Audio render(const std::string& effects) {
        std::ofstream(folder / "song.mmp")
            << R"(<?xml version="1.0"?><lmms-project version="1.0" creator="LMMS" creatorversion="1.2.2" type="song">)"
            << R"(<head bpm="120" mastervol="100"/><song><trackcontainer type="song"><track type="2" name="Guitar">)"
            << R"(<sampletrack vol="100"><fxchain enabled="1" numofeffects=")" << !effects.empty() << R"(">)" << effects
            << R"(</fxchain></sampletrack><sampletco pos="0" len="192" src=")" << (folder / "in.wav").string()
            << R"("/></track></trackcontainer></song></lmms-project>)";
        log = shell("HOME=$PWD timeout 120 lmms --allowroot render song.mmp --float --output out.wav");
        shell("sox out.wav out.f32 trim 0 1.5");
        return readRaw(folder / "out.f32");
    }

    const std::filesystem::path folder = testing::TempDir() + "lmms-" + std::to_string(getpid());
    std::string log;
};
INSTANTIATE_FOR_EVERY_PEDAL(Lmms);

TEST_P(Lmms, LoadsTheDllAndPlaysItsLastPreset) {
    VstHost ours(plugIn(GetParam()), kLmmsRate, kLmmsBlockSize);
    const int program = ours.effect->numPrograms - 1;
    ours.dispatch(effSetProgram, 0, program);
    const Audio expected = ours.play(render(""));

    const std::string dll = DIST_DIR "/" + std::string(GetParam().deliverable) + ".dll";
    const Audio played =
        render(R"(<effect name="vsteffect" on="1" wet="1" autoquit="8000"><vsteffectcontrols plugin=")" + dll +
               R"(" program=")" + std::to_string(program) + R"("/><key><attribute name="file" value=")" + dll +
               R"("/></key></effect>)");

    EXPECT_NE(log.find("unique ID: " + fourCCToString(ours.effect->uniqueID)), log.npos) << log;
    EXPECT_GT(peak(expected.left) + peak(expected.right), 1e-3);
    EXPECT_GT(cancellationDb(played, expected), 60);
}
}  // namespace
