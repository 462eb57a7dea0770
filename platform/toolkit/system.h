#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/toolkit/geometry.h"

namespace VSTGUI {

/// The module that holds the pictures and owns the windows: the one this code is linked into, unless set otherwise.
HINSTANCE getModuleInstance();
void setModuleInstance(HINSTANCE module);

struct HandleDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    void operator()(HFONT font) const { DeleteObject(font); }
    void operator()(HDC context) const { DeleteDC(context); }
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};

/// Owns a Windows handle.
template <class Type>
using Handle = std::unique_ptr<std::remove_pointer_t<Type>, HandleDeleter>;

/// MinGW's std::mutex would leak a little memory each time that the DLL is unloaded.
class Mutex {
public:
    void lock() { AcquireSRWLockExclusive(&state); }
    void unlock() { ReleaseSRWLockExclusive(&state); }

private:
    SRWLOCK state = SRWLOCK_INIT;
};

/// Keeps a window class registered. Windows does not unregister the classes of a DLL that it unloads.
class WindowClass {
public:
    /// Supplies the module and the arrow cursor itself.
    explicit WindowClass(WNDCLASSW description);
    WindowClass(const WindowClass&) = delete;
    ~WindowClass() { UnregisterClassW(name, module); }

    const wchar_t* const name;
    const HINSTANCE module = getModuleInstance();
};

std::wstring fromUtf8(std::string_view text);
inline RECT toNative(const CRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace VSTGUI
