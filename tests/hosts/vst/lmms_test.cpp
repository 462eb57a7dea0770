// Plays every DLL in LMMS, a host that knows nothing of our code, and compares the result with the pedal run natively.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "framework/text.h"
#include "tests/support/plug_ins.h"

namespace {
constexpr int kLmmsRate = 44100, kLmmsBlockSize = 256;

struct Lmms : PedalTest {
    Lmms() { std::filesystem::create_directories(folder); }
    ~Lmms() override { std::filesystem::remove_all(folder); }

    /// Runs a command in the folder and keeps what it printed.
    bool shell(const std::string& command) {
        const int status = std::system(("cd '" + folder.string() + "' && " + command + " >log 2>&1").c_str());
        std::ifstream stream(folder / "log");
        printed.assign(std::istreambuf_iterator<char>(stream), {});
        return status == 0;
    }

    /// One track, which plays in.wav through the pedal.
    void writeSong(int program) {
        const std::string dll = DIST_DIR "/" + std::string(GetParam().deliverable) + ".dll";
        std::ofstream(folder / "song.mmp") << R"(<?xml version="1.0"?>
            <lmms-project version="1.0" creator="LMMS" creatorversion="1.2.2" type="song">
              <head bpm="120" mastervol="100"/>
              <song><trackcontainer type="song"><track type="2" name="Guitar">
                <sampletrack vol="100"><fxchain enabled="1" numofeffects="1">
                  <effect name="vsteffect" on="1" wet="1" autoquit="8000">
                    <vsteffectcontrols plugin=")" +
                                                  dll + R"(" program=")" + std::to_string(program) + R"("/>
                    <key><attribute name="file" value=")" +
                                                  dll + R"("/></key>
                  </effect>
                </fxchain></sampletrack>
                <sampletco pos="0" len="192" src=")" +
                                                  (folder / "in.wav").string() + R"("/>
              </track></trackcontainer></song>
            </lmms-project>)";
    }

    /// Now and then LMMS aborts over one of its own threads, also without any plug-in. Only that is tried again.
    bool render() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (shell("HOME=$PWD timeout 120 lmms --allowroot render song.mmp --float --oversampling 1 -o out.wav"))
                return true;
            if (printed.find("QThread: Destroyed while thread is still running") == printed.npos) break;
        }
        return false;
    }

    const std::filesystem::path folder = testing::TempDir() + "lmms-" + std::to_string(getpid());
    std::string printed;
};
INSTANTIATE_FOR_EVERY_PEDAL(Lmms);

TEST_P(Lmms, LoadsTheDllAndPlaysItsLastPreset) {
    // Quiet, because LMMS clips what it renders, and in steps that sox carries over exactly.
    Audio notes = pluckedNotes(kLmmsRate, kLmmsRate);
    for (Samples* channel : {&notes.left, &notes.right}) {
        for (float& sample : *channel) sample = std::round(sample * 0x1p20f) * 0x1p-23f;
    }
    VstHost ours(plugIn(GetParam()), kLmmsRate, kLmmsBlockSize);
    const int program = ours.effect->numPrograms - 1;
    ours.dispatch(effSetProgram, 0, program);
    const Audio expected = ours.play(notes);
    ASSERT_GT(peak(expected.left) + peak(expected.right), 1e-3);

    writeRaw(folder / "in.f32", notes);
    writeSong(program);
    // Padded, because LMMS does not play a sample to its very end.
    ASSERT_TRUE(shell("sox --rate 44100 --channels 2 in.f32 in.wav pad 0 0.5")) << printed;
    ASSERT_TRUE(render()) << printed;
    EXPECT_NE(printed.find("unique ID: " + fourCCToString(ours.effect->uniqueID)), printed.npos) << printed;
    ASSERT_TRUE(shell("sox out.wav out.f32")) << printed;
    EXPECT_GT(cancellationDb(readRaw(folder / "out.f32"), expected), 60);
}
}  // namespace
