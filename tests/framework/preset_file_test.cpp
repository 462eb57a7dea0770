/*
 * Writes property lists of many shapes to a temporary file and checks which user presets a pedal
 * gets from them. Small helpers build the text, and the fixture's load() writes it, opens it,
 * hands it to a pedal, plays what was found and returns it. The tests go from valid files over
 * accented and overlong names to cut, hostile and randomly mutated ones. Since each of them goes
 * through load(), each also proves that the audio stays finite and the file unchanged.
 */
#include "framework/preset_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/hostile_presets.h"
#include "tests/support/plug_ins.h"

namespace {
std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

// Both name and items are raw markup, so a caller can pass a name of the wrong type, such as an
// integer, or values that are empty or out of range.
std::string preset(const std::string& key, const std::string& name, const std::string& items) {
    return "<key>" + key + "</key><dict><key>Name</key>" + name + "<key>Values</key><array>" + items +
           "</array></dict>\n";
}

// The text carries two decoys: a dict tag inside a comment and a preset of another effect, k061.
// Neither may turn up in a K17's presets. What is passed as after follows the pedal's own dict,
// still inside the outer one.
std::string propertyList(const std::string& levelControlPresets, const std::string& after = "") {
    return R"(<?xml version="1.0" encoding="UTF-8"?><!-- <dict> --><plist version="1.0"><dict>)"
           "<key>Effect k061</key><dict>" +
           preset("Preset 001", "<string>Not ours</string>", "") +
           "</dict>"
           "<key>Effect k171</key><dict>" +
           levelControlPresets + "</dict>" + after + "</dict></plist>";
}

// Reads as the name "Café & bar" with the values -3.5, 10, 90 and 1: the character reference and
// the exponent must both be resolved.
const std::string kSoundPreset = preset("Preset 001", "<string>Caf\xC3\xA9 &#38; bar</string>",
                                        "<real>-3.5</real><real>10</real><real>+9e1</real><real>1</real>");

struct PresetFile : testing::Test {
    ~PresetFile() override { std::filesystem::remove_all(path); }

    std::string contents() const {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// The user presets that a pedal finds in a file with this text. Each of them is played.
    std::vector<CPreset> load(const std::string& text, std::string_view modelCode = "K17") {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is opened for reading.
        std::ofstream(path, std::ios::binary) << text;
        file.open(path);
        const auto dsp = findPedal(modelCode)->createDsp(kTestRate, 128);
        const auto process = std::bind_front(&CQRVDSPAlgInterface::process, dsp.get());
        // Taken before loading, because user presets are appended behind the factory ones and are
        // told apart by their index alone.
        const size_t factoryCount = dsp->getPresets().size();
        file.loadUserPresets(*dsp);
        for (size_t index = factoryCount; index < dsp->getPresets().size(); ++index) {
            dsp->applyPreset(static_cast<int>(index));
            EXPECT_TRUE(isFinite(processInBlocks(noise(1, 256), 128, process)));
        }
        EXPECT_TRUE(contents() == text) << "the file was changed";
        // Copied out, as the pedal that holds the presets is destroyed when this function returns.
        return {dsp->getPresets().begin() + factoryCount, dsp->getPresets().end()};
    }

    // The process id keeps test programs that run at the same time from sharing one file.
    const std::string path = testing::TempDir() + "presets-" + std::to_string(getpid());
    CPresetFile file;
};

TEST_F(PresetFile, IsCreatedEmptyOnceAndNeverReplaced) {
    EXPECT_EQ(file.open(path), CPresetFile::kCreated);
    EXPECT_TRUE(
        contents().starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<!DOCTYPE plist PUBLIC \"-//Apple"));
    EXPECT_TRUE(contents().ends_with("<plist version=\"1.0\">\n    <dict />\n</plist>\n"));
    EXPECT_EQ(file.open(path), CPresetFile::kLoaded);

    // The text is no property list, so an attempt to create the document over it would show in the
    // contents.
    std::ofstream(path) << "precious";
    EXPECT_FALSE(file.createDocument(path, 1));
    EXPECT_EQ(contents(), "precious");
    // The path leads below a regular file, where no folder can be made, so neither loading nor
    // creating can work.
    EXPECT_EQ(file.open(path + "/below/a/file"), CPresetFile::kFailed);
}

TEST_F(PresetFile, ReadsThePedalsPresetsInDocumentOrder) {
    // Five entries test the choice. "Notes" comes before the first preset key and is skipped,
    // while "Extra" comes after it and is taken. "Preset 002" has an empty dict and gives nothing.
    // The second block for k171 is ignored. "Preset 009" stays ahead of "Preset 001", as the
    // numbers do not sort.
    const auto presets = load(propertyList(preset("Notes", "<string>Before the first preset</string>", "") +
                                               preset("Preset 009", "<integer>7</integer>",
                                                      "<real>0.5</real><integer>3</integer><real/><real>1e999</real>") +
                                               kSoundPreset + "<key>Preset 002</key><dict/>" +
                                               preset("Extra", "<string>Any key will do now</string>", ""),
                                           "<key>Effect k171</key><dict>" + kSoundPreset + "</dict>"));
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].name, "");
    // An empty real becomes -1, and 1e999, too large for a float, becomes infinity. Playing such a
    // preset must still give finite audio, which load() has checked by now.
    EXPECT_EQ(presets[0].values, (Samples{0.5, 3, -1, INFINITY}));
    EXPECT_EQ(presets[1].name, "Caf\xC3\xA9 & bar");
    EXPECT_EQ(presets[1].values, (Samples{-3.5, 10, 90, 1}));
    EXPECT_FALSE(presets[1].factory);
    EXPECT_EQ(presets[2].name, "Any key will do now");
}

std::vector<std::string> namesOf(const std::vector<CPreset>& presets) {
    std::vector<std::string> names;
    for (const CPreset& each : presets) names.push_back(each.name);
    return names;
}

std::string namedPresets(const std::vector<std::string>& names) {
    std::string presets;
    for (const std::string& name : names) presets += preset("Preset 001", "<string>" + name + "</string>", "");
    return presets;
}

TEST_F(PresetFile, ReadsNamesTypedInTheAnsiCodePageAsWellAsUtf8) {
    // An accent at the start, in the middle and at the end of a name, as a Windows program of the file's time wrote
    // them, under its declaration of UTF-8. The "\xE9" right before "</string>" would swallow it, were it UTF-8.
    const std::vector<std::string> names = {"\xC3\x89toile", "Caf\xC3\xA9 au lait", "Caf\xC3\xA9"};
    EXPECT_EQ(namesOf(load(propertyList(namedPresets({"\xC9toile", "Caf\xE9 au lait", "Caf\xE9"})))), names);
    EXPECT_EQ(namesOf(load(propertyList(namedPresets(names)))), names);
    // A byte order mark ahead of the XML declaration must change nothing.
    EXPECT_EQ(namesOf(load("\xEF\xBB\xBF" + propertyList(namedPresets(names)))), names);
}

TEST_F(PresetFile, CutsALongNameBetweenCharacters) {
    const std::string longest(254, 'x');
    // Each accent takes two bytes in UTF-8, also the one typed as a single byte, and 254 + 2
    // exceeds the limit of 255, so it is dropped whole.
    for (const std::string& name : {longest + "\xE9", longest + "\xC3\xA9", longest + "\xC3\xA9 more"}) {
        EXPECT_EQ(namesOf(load(propertyList(namedPresets({name})))), (std::vector{longest})) << name;
    }
    // 253 + 2 bytes fill the limit exactly: the accent stays and the x behind it goes.
    const std::string fits = longest.substr(1) + "\xC3\xA9";
    EXPECT_EQ(namesOf(load(propertyList(namedPresets({fits + "x"})))), (std::vector{fits}));
}

TEST_F(PresetFile, TakesWhatTinyXmlTakesForAPropertyList) {
    // TinyXML would end the first at "a>" and the others at "'>", and then see no plist or a thousand nested tags.
    const std::string instructions =
        R"(<?xml-stylesheet type="text/xsl" href="a>b.xsl"?>)" + repeated("<?x '><a>?>", 100'000);
    const std::string plist = R"(<plist version="1.0">)";
    std::string text = propertyList(kSoundPreset + instructions + namedPresets({"Two"}));
    // The instructions now stand before the plist tag as well as between the two presets, and the
    // tag itself has quoted attributes that contain its closing character.
    text.replace(text.find(plist), plist.size(), instructions + R"(<plist version='1>0' a="'>'">)");
    EXPECT_EQ(namesOf(load(text)), (std::vector<std::string>{"Caf\xC3\xA9 & bar", "Two"}));
}

TEST_F(PresetFile, ADamagedOrHostileFileGivesNoPresets) {
    const std::string sound = propertyList(kSoundPreset);
    // Even the longest of these lacks the final ">". A preset that is complete before the cut must
    // not be returned either.
    for (size_t length = 0; length < sound.size(); ++length) {
        EXPECT_TRUE(load(sound.substr(0, length)).empty()) << length;
    }
    EXPECT_TRUE(load(sound + std::string(1, '\0') + "\xFF").empty());
    // Trailing spaces are valid XML, so here the size, more than five megabytes, is the ground for
    // refusal.
    EXPECT_TRUE(load(sound + std::string(5 << 20, ' ')).empty());
    std::mt19937 random(1);
    std::string binary(1 << 16, 0);
    for (char& byte : binary) byte = static_cast<char>(random());
    EXPECT_TRUE(load(binary).empty());

    // Deep nesting, plain and with closing tags that the parser would not see, or opening tags that it would.
    for (const char* level :
         {"<a>", "<a><!--</a>-->", "<a b='></a>'>", "<a b='/>'>", "<a>&#x</a>x41;", "<a>&<?x?>#x</a>x41;",
          "<a><![CDATA[</a>]]>", "<a><?xml version='></a>'?>", "<!x '><a>'>", "< x='><a>'/>", "<?x '?><a>'?>"}) {
        // The nesting comes after a valid preset, which has to be given up with the rest of the
        // file.
        EXPECT_TRUE(load(propertyList(kSoundPreset, repeated(level, 100'000))).empty()) << level;
    }
}

TEST_F(PresetFile, AFloodOfKeysIsCutShort) {
    // A single dict stands behind 100,001 keys. The number of presets is bounded at 1000 whatever
    // the file asks for.
    EXPECT_EQ(load(propertyList(repeated("<key>Preset 001</key>", 100'000) + kSoundPreset)).size(), 1000u);
}

TEST_F(PresetFile, SurvivesRandomMutations) {
    std::mt19937 random(1);
    int readable = 0;
    for (int round = 0; round < 2000; ++round) {
        // Counts the mutated files that still give a preset. If nearly all were refused early, the
        // code that reads values would go untested.
        readable += !load(mutated(propertyList(kSoundPreset + kSoundPreset), random)).empty();
    }
    EXPECT_GT(readable, 20) << "the mutations should also reach the reader";
}

TEST_F(PresetFile, EveryPedalPlaysWildValuesAndTheirMutations) {
    std::mt19937 random(1);
    for (const PedalEntry& pedal : pedalTable()) {
        SCOPED_TRACE(pedal.modelCode);
        const std::string wild = wildPresetFile(*pedal.createDsp(kTestRate, 128));
        // Unchanged, the wild file must give both of its presets. Its mutations may give any
        // number, and the checks inside load() are what they have to pass.
        EXPECT_EQ(load(wild, pedal.modelCode).size(), 2u);
        for (int round = 0; round < 30; ++round) load(mutated(wild, random), pedal.modelCode);
    }
}
}  // namespace
