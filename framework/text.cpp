#include "framework/text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

std::string formatText(const char* format, ...) {
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    return line;
}

std::string fourCCToString(uint32_t code) {
    std::string text;
    for (; code >> 24 != 0; code <<= 8) text += static_cast<char>(code >> 24);
    return text;
}

uint32_t stringToFourCC(std::string text) {
    text.resize(4, 'x');
    return fourCC(std::string(text.rbegin(), text.rend()));
}

// The product is a float, rounded before the half is added in double precision. Truncating a double, rather than
// converting to int, keeps a huge value from a preset file well defined.
void roundValues(std::vector<float>& values, int decimals) {
    const float scale = static_cast<float>(std::round(std::pow(10.0, decimals)));
    for (float& value : values) value = static_cast<float>(std::trunc(scale * value + 0.5)) / scale;
}

bool isUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80   ? 1
                              : lead < 0xC2 ? 0
                              : lead < 0xE0 ? 2
                              : lead < 0xF0 ? 3
                              : lead < 0xF5 ? 4
                                            : 0;
        if (length == 0 || length > text.size() - at) return false;
        // The range of the second byte is what also rules out overlong forms, surrogates and too high code points.
        const unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        for (size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if (byte < (next == 1 ? lowest : 0x80) || byte > (next == 1 ? highest : 0xBF)) return false;
        }
        at += length;
    }
    return true;
}

std::string_view cutUtf8(std::string_view text, size_t size) {
    if (text.size() <= size) return text;
    const auto isContinuation = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    // Back to the lead byte of the character that the cut would split; no character has more than three after it.
    size_t end = size;
    while (end > 0 && size - end < 3 && isContinuation(end)) --end;
    return text.substr(0, end);
}
