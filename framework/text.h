#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// printf into a string, for texts of one line.
[[gnu::format(gnu_printf, 1, 2)]] std::string formatText(const char* format, ...);

/// The four-character code with the first character in the most significant byte.
constexpr uint32_t fourCC(std::string_view text) {
    uint32_t code = 0;
    for (unsigned char character : text.substr(0, 4)) code = code << 8 | character;
    return code;
}

/// The inverse of fourCC; a zero byte ends the text.
std::string fourCCToString(uint32_t code);

/// Pads with "x" and puts the first character in the *least* significant byte: stored automation relies on that.
uint32_t stringToFourCC(std::string text);

/// Rounds values so that they compare equal when they would be shown equal. Negative ones lean towards zero.
void roundValues(std::vector<float>& values, int decimals);

/// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, surrogates or code points beyond
/// U+10FFFF.
bool isUtf8(std::string_view text);

/// The longest start of UTF-8 text that fits in `size` bytes and ends on a whole character.
std::string_view cutUtf8(std::string_view text, size_t size);

/// Text in the system's ANSI code page, converted to UTF-8. Only Windows knows that code page, and its utilities
/// convert as toWideString does; the native builds take Latin-1 for it.
std::string ansiToUtf8(const std::string& text);
