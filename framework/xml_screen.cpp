#include "framework/xml_screen.h"

#include <cctype>

#include "framework/text.h"

namespace {
constexpr int kMaxDepth = 32;
constexpr size_t kMaxTagLength = 512;  // TinyXML's time grows with the square of an element's attributes.
constexpr auto kNowhere = std::string_view::npos;

/// A broken multi-byte character or numeric reference would make TinyXML swallow the markup after it.
bool hasSoundCharacters(std::string_view text) {
    if (!isUtf8(text) || text.find('\0') != kNowhere) return false;
    for (size_t at = text.find("&#"); at != kNowhere; at = text.find("&#", at + 2)) {
        const size_t end = text.find_first_not_of("x0123456789abcdefABCDEF", at + 2);
        if (end == kNowhere || text[end] != ';') return false;
    }
    return true;
}

/// TinyXML's own test, in the same locale: a letter, "_" or any byte from 127 on after the "<".
bool startsElement(std::string_view tag) {
    const auto next = static_cast<unsigned char>(tag.size() > 1 ? tag[1] : 0);
    return next != '!' && next != '/' && (next == '_' || next >= 127 || std::isalpha(next));
}

/// Where TinyXML ends the tag at the start of `text`: an element's at the first ">" outside the quoted values of its
/// attributes, any other at the first ">", whatever quotes come before it.
size_t findTagEnd(std::string_view text) {
    if (!startsElement(text)) return text.find('>', 1);
    char openQuote = 0;
    for (size_t at = 1; at < text.size(); ++at) {
        const char character = text[at];
        if (openQuote) {
            if (character == openQuote) openQuote = 0;
        } else if (character == '"' || character == '\'') {
            openQuote = character;
        } else if (character == '>') {
            return at;
        }
    }
    return kNowhere;
}

/// Cuts everything up to and including `end` off the text and returns it; empty when `end` never comes.
std::string_view takeThrough(std::string_view& text, std::string_view end, size_t from) {
    const size_t at = text.find(end, from);
    const std::string_view taken = text.substr(0, at == kNowhere ? 0 : at + end.size());
    text.remove_prefix(taken.size());
    return taken;
}

/// The same for the tag at the start of the text.
std::string_view takeTag(std::string_view& text) {
    const size_t end = findTagEnd(text);
    const std::string_view tag = text.substr(0, end == kNowhere || end >= kMaxTagLength ? 0 : end + 1);
    text.remove_prefix(tag.size());
    return tag;
}
}  // namespace

std::optional<std::string> screenXml(std::string_view text) {
    constexpr std::string_view kInstruction = "<?", kComment = "<!--", kData = "<![CDATA[";
    std::string kept;
    kept.reserve(text.size());
    int depth = 0;
    for (size_t start = text.find('<'); start != kNowhere; start = text.find('<')) {
        kept += text.substr(0, start);
        text.remove_prefix(start);
        if (text.starts_with(kInstruction)) {
            // XML ends one at the first "?>". TinyXML would end it at the first ">", a declaration even after a quoted
            // one, and might then see markup that was not counted here: so it is not shown them at all.
            if (takeThrough(text, "?>", kInstruction.size()).empty()) return std::nullopt;
            continue;
        }
        std::string_view markup;
        if (text.starts_with(kComment)) {
            markup = takeThrough(text, "-->", kComment.size());
        } else if (text.starts_with(kData)) {
            markup = takeThrough(text, "]]>", kData.size());
        } else {
            markup = takeTag(text);
            if (markup.starts_with("</")) {
                --depth;
            } else if (!markup.starts_with("<!") && !markup.ends_with("/>")) {
                ++depth;
            }
            if (depth < 0 || depth > kMaxDepth) return std::nullopt;
        }
        if (markup.empty()) return std::nullopt;
        kept += markup;
    }
    kept += text;
    // Checked as TinyXML will read it, where a removed instruction may have joined a "&" to a "#".
    if (depth != 0 || !hasSoundCharacters(kept)) return std::nullopt;
    return kept;
}
