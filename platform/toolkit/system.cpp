/*
 * Holds the module handle, registers window classes under a module and converts UTF-8 to the wide
 * text that Windows takes.
 */
#include "platform/toolkit/system.h"

#include <atomic>

extern "C" IMAGE_DOS_HEADER __ImageBase;  // From the linker: a module's handle is the address of its first byte.

namespace VSTGUI {
namespace {
std::atomic<HINSTANCE> gModuleInstance = nullptr;
}

HINSTANCE getModuleInstance() {
    const HINSTANCE module = gModuleInstance;
    // Until a handle is set, the module that contains this code stands in.
    return module ? module : reinterpret_cast<HINSTANCE>(&__ImageBase);
}

void setModuleInstance(HINSTANCE module) { gModuleInstance = module; }

WindowClass::WindowClass(WNDCLASSW description) : name(description.lpszClassName) {
    description.hInstance = module;
    description.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassW(&description);
}

std::wstring fromUtf8(std::string_view text) {
    // UTF-16 never needs more units than UTF-8 has bytes, so this is room enough, and the resize
    // cuts the surplus.
    std::wstring wide(text.size(), 0);
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

}  // namespace VSTGUI
