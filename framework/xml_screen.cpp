#include "framework/xml_screen.h"

#include <algorithm>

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

/// Whether the ">" that ends `tag` is really its end, and not inside an attribute's value.
bool isWholeTag(std::string_view tag) {
    char openQuote = 0;
    for (char character : tag) {
        if (character == openQuote) {
            openQuote = 0;
        } else if (!openQuote && (character == '"' || character == '\'')) {
            openQuote = character;
        }
    }
    return !openQuote && tag.size() <= kMaxTagLength && !tag.starts_with("<?");
}

/// Cuts everything up to and including `end` off the text and returns it; empty when `end` never comes.
std::string_view takeThrough(std::string_view& text, std::string_view end, size_t from) {
    const size_t at = text.find(end, from);
    const std::string_view taken = text.substr(0, at == kNowhere ? 0 : at + end.size());
    text.remove_prefix(taken.size());
    return taken;
}

bool isShallowAndComplete(std::string_view text) {
    constexpr std::string_view kComment = "<!--", kData = "<![CDATA[";
    int depth = 0;
    for (size_t start = text.find('<'); start != kNowhere; start = text.find('<')) {
        text.remove_prefix(start);
        if (text.starts_with(kComment)) {
            if (takeThrough(text, "-->", kComment.size()).empty()) return false;
        } else if (text.starts_with(kData)) {
            if (takeThrough(text, "]]>", kData.size()).empty()) return false;
        } else {
            const std::string_view tag = takeThrough(text, ">", 1);
            if (tag.empty() || !isWholeTag(tag)) return false;
            if (tag.starts_with("</")) {
                --depth;
            } else if (!tag.starts_with("<!") && !tag.ends_with("/>")) {
                ++depth;
            }
            if (depth < 0 || depth > kMaxDepth) return false;
        }
    }
    return depth == 0;
}
}  // namespace

std::optional<std::string_view> screenXml(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with("<?")) takeThrough(text, "?>", 2);
    if (!hasSoundCharacters(text) || !isShallowAndComplete(text)) return std::nullopt;
    return text;
}
