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
