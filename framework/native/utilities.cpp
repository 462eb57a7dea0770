#include "framework/text.h"

// Away from Windows there is no ANSI code page, and Latin-1 stands in for it: Windows-1252, the code page of western
// Windows, differs from it only in 0x80 to 0x9F.
std::string ansiToUtf8(const std::string& text) {
    std::string utf8;
    for (const unsigned char byte : text) {
        if (byte >= 0x80) utf8 += static_cast<char>(0xC0 | byte >> 6);
        utf8 += static_cast<char>(byte < 0x80 ? byte : 0x80 | (byte & 0x3F));
    }
    return utf8;
}
