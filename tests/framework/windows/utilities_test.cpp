/*
 * Checks the Windows helpers: registry strings, conversions between wide, ANSI and UTF-8 text,
 * opening of addresses, and the preset file's folder. The folder tests mostly run whole plug-ins
 * in a host, since creating the file must neither harm an existing one nor change the sound when
 * it fails.
 */
#include "framework/windows/utilities.h"

#include <fstream>

#include "framework/plug_in_interface.h"
#include "framework/text.h"
#include "tests/support/private_registry.h"
#include "tests/support/protools.h"

namespace {
TEST(Registry, GivesOnlyStringsThatFit) {
    PrivateRegistry registry(HKEY_LOCAL_MACHINE);
    registry.set(L"Maker", L"Text", L"C:\\Help");
    registry.set(L"Maker", L"Number", L"1", REG_DWORD);
    registry.set(L"Maker", L"Long", std::wstring(300, 'x'));
    const auto read = [](const wchar_t* name) {
        return readRegistryString(RegistryRoot::kLocalMachine, L"Maker", name);
    };
    EXPECT_EQ(read(L"Text"), L"C:\\Help");
    // A number is no string, and 300 characters are too many: the reader gives nothing rather than
    // a part.
    for (const wchar_t* name : {L"Number", L"Long", L"Missing"}) EXPECT_FALSE(read(name));
}

TEST(Strings, SurviveTheRoundTrip) {
    for (const std::wstring text : {L"", L"Caf\u00E9"}) EXPECT_EQ(toWideString(toNarrowString(text)), text);
}

TEST(Strings, ComeFromTheAnsiCodePageInUtf8) {
    ASSERT_EQ(GetACP(), 1252u) << "the text below is in Windows-1252";
    using namespace std::literals;
    // The s suffix keeps the zero byte inside the text, so the conversion has to go by length. In
    // Windows-1252, 0x80 is the euro sign, which takes three bytes in UTF-8.
    EXPECT_EQ(ansiToUtf8("Caf\xE9 \x80\0\xFF"s), "Caf\xC3\xA9 \xE2\x82\xAC\0\xC3\xBF"s);
}

TEST(Shell, RefusesWhatIsNotThere) {
    EXPECT_FALSE(openUrl(""));
    EXPECT_FALSE(openUrl("C:\\no such file.txt"));
}

TEST(PresetFolder, APlugInCreatesTheFileAndLeavesALockedOneAlone) {
    const PrivateDocuments documents;
    // The host is a temporary and is gone after this statement, while the file must remain.
    VstHost{plugIn("K17")};
    ASSERT_TRUE(exists(documents.presetFile));

    std::ofstream(documents.presetFile) << "precious";
    // Sharing for writing alone means that others can overwrite the file but not read it. A
    // plug-in that took unreadable for missing would destroy it here.
    const HANDLE lock =
        CreateFileW(documents.presetFile.c_str(), GENERIC_READ, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    VstHost{plugIn("K17")};
    CloseHandle(lock);
    // Eight bytes are the length of "precious".
    EXPECT_EQ(file_size(documents.presetFile), 8u);
}

TEST(PresetFolder, EveryPlugInPlaysAsUsualWhenItCannotBeWritten) {
    const ProToolsPlugIn suite(proToolsEntries());
    const Audio notes = pluckedNotes(600, kTestRate);
    for (const PedalEntry& pedal : pedalTable()) {
        // The reference is played before the folder is blocked, and the later runs must match it
        // sample for sample.
        const Audio usual = VstHost(plugIn(pedal)).play(notes);
        const PrivateDocuments documents;
        std::ofstream(documents.folder / "Quorvane") << "a file where the folder should be";
        EXPECT_EQ(VstHost(plugIn(pedal)).play(notes), usual) << pedal.modelCode;
        EXPECT_EQ(ProToolsHost(suite, pedal.modelCode).play(notes), usual) << pedal.modelCode;
    }
}

TEST(PresetFolder, ComesFromTheShellWhenTheRegistryHasNone) {
    const PrivateRegistry empty(HKEY_CURRENT_USER);
    const std::filesystem::path path = CQRVPlugInInterface::getPresetFilePath();
    EXPECT_TRUE(path.string().ends_with("Documents\\Quorvane\\PlugIn Presets\\Quorvane Diraru.qrvpreset")) << path;
    EXPECT_TRUE(is_directory(path.parent_path()));
}
}  // namespace
