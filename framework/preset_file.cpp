#include "framework/preset_file.h"

#include <fcntl.h>
#include <tinyxml.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "framework/dsp_alg_interface.h"
#include "framework/text.h"
#include "framework/xml_screen.h"

namespace {
// Far beyond any real collection; they bound the time and memory that a damaged file can take.
constexpr size_t kMaxFileSize = 4 << 20;
constexpr int kMaxUserPresets = 1000;
constexpr size_t kMaxNameLength = 255;

constexpr char kDocumentType[] =
    R"(!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

std::optional<std::string> readAll(FILE* file) {
    std::string text;
    char chunk[4096];
    while (const size_t count = std::fread(chunk, 1, sizeof chunk, file)) {
        text.append(chunk, count);
        if (text.size() > kMaxFileSize) return std::nullopt;
    }
    return text;
}

/// The file's text in UTF-8. A Windows program of the file's time wrote the names that its user typed in the ANSI code
/// page, whatever the declaration says.
std::string inUtf8(std::string bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
    if (isUtf8(bytes)) return bytes;
    return ansiToUtf8(bytes);
}

std::string_view textOf(const TiXmlElement& element) {
    const char* text = element.GetText();
    return text ? text : "";
}

bool is(const TiXmlElement& element, std::string_view name) { return element.Value() == name; }

/// atof, but deaf to a host that has set a locale with a decimal comma.
float parseReal(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double real = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), real).ec == std::errc::result_out_of_range) {
        const bool tiny = text.find('-', 1) != text.npos;
        real = tiny ? 0 : text.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
    }
    return static_cast<float>(real);
}

bool isPresetKey(const TiXmlElement& key) {
    int number = -1;
    return key.GetText() && std::sscanf(key.GetText(), "Preset %03d", &number) == 1 && number >= 0;
}

const TiXmlElement* findPedalDictionary(TiXmlDocument* document, std::string_view effectKey) {
    const TiXmlHandle top = TiXmlHandle(document).FirstChild("plist").FirstChild("dict");
    for (auto* key = top.FirstChildElement("key").ToElement(); key; key = key->NextSiblingElement("key")) {
        if (textOf(*key) == effectKey) return key->NextSiblingElement("dict");
    }
    return nullptr;
}

std::optional<CPreset> readPreset(const TiXmlElement& dictionary) {
    const TiXmlElement* firstKey = dictionary.FirstChildElement("key");
    if (!firstKey) return std::nullopt;

    CPreset preset = {"", {}, false};
    const TiXmlElement* name = firstKey->NextSiblingElement();
    if (name && is(*name, "string")) preset.name = cutUtf8(textOf(*name), kMaxNameLength);

    // One value too many is enough to show that the preset fits no pedal.
    const TiXmlElement* array = dictionary.FirstChildElement("array");
    for (auto* item = array ? array->FirstChildElement("real") : nullptr;
         item && preset.values.size() <= kMaxParameters; item = item->NextSiblingElement()) {
        preset.values.push_back(item->GetText() ? parseReal(item->GetText()) : -1);
    }
    return preset;
}
}  // namespace

CPresetFile::CPresetFile() = default;
CPresetFile::~CPresetFile() = default;

CPresetFile::OpenResult CPresetFile::open(const std::string& path) {
    close();
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return createDocument(path, 1.0f) ? kCreated : kFailed;

    std::optional<std::string> bytes = readAll(file.get());
    const std::optional<std::string> text = bytes ? screenXml(inUtf8(std::move(*bytes))) : std::nullopt;
    if (!text) return kFailed;

    document = std::make_unique<TiXmlDocument>();
    document->Parse(text->c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document->Error()) close();
    return document ? kLoaded : kFailed;
}

bool CPresetFile::createDocument(const std::string& path, float version) {
    const long tenths = std::lround(10 * version);  // "%.1f" would follow the host's locale.
    TiXmlUnknown documentType;
    documentType.SetValue(kDocumentType);
    TiXmlElement plist("plist");
    plist.SetAttribute("version", formatText("%ld.%ld", tenths / 10, tenths % 10).c_str());
    plist.InsertEndChild(TiXmlElement("dict"));

    document = std::make_unique<TiXmlDocument>();
    document->InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    document->InsertEndChild(documentType);
    document->InsertEndChild(plist);

    // Exclusive: a file that merely could not be opened, or that another host has just made, holds someone's presets.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (descriptor < 0) return false;
    const File file(fdopen(descriptor, "w"), std::fclose);
    return file && document->SaveFile(file.get()) && std::fflush(file.get()) == 0;
}

void CPresetFile::close() { document.reset(); }

void CPresetFile::loadUserPresets(CQRVDSPAlgInterface& dsp) const {
    const TiXmlElement* pedal = findPedalDictionary(document.get(), "Effect " + fourCCToString(dsp.effectId()));
    const TiXmlElement* element = pedal ? pedal->FirstChildElement("key") : nullptr;
    while (element && !isPresetKey(*element)) element = element->NextSiblingElement("key");

    // From the first preset key on, every key, whatever it says, names the next dictionary.
    int waitingKeys = 0, room = kMaxUserPresets;
    for (; element; element = element->NextSiblingElement()) {
        if (is(*element, "key")) ++waitingKeys;
        if (!is(*element, "dict")) continue;
        if (const std::optional<CPreset> preset = readPreset(*element)) {
            for (; waitingKeys > 0 && room > 0; --waitingKeys, --room) dsp.addPreset(*preset);
        }
        waitingKeys = 0;
    }
}
