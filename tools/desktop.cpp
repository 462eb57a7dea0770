/*
 * Shows plug-in editors in real windows, copies their pixels and keeps audio running meanwhile.
 * The window is created first, the editor is then opened inside it, and the derived destructors
 * close the editor before the base destroys the window. loopAudio() calls its function on another
 * thread, while the thread that owns the window handles messages.
 */
#include "tools/desktop.h"

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {
constexpr int kMargin = 100;

LRESULT CALLBACK hideOnClose(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The default handling of WM_CLOSE destroys the window, which would take the editor's child
    // windows with it while the editor is still open.
    if (message != WM_CLOSE) return DefWindowProcA(window, message, wParam, lParam);
    ShowWindow(window, SW_HIDE);
    return 0;
}

HWND createWindow(const std::string& title, int width, int height) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = hideOnClose;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "DesktopWindow";
    // Later calls fail because the class exists by then. The first registration keeps serving, so
    // the result is not checked.
    RegisterClassA(&windowClass);

    const HWND window = CreateWindowA(windowClass.lpszClassName, title.c_str(), WS_POPUP | WS_CLIPCHILDREN, kMargin,
                                      kMargin, width, height, nullptr, nullptr, nullptr, nullptr);
    if (!window) throw std::runtime_error("Cannot open a window on the display.");
    ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

ERect editorSize(VstHost& host) {
    ERect* size = nullptr;
    if (!host.dispatch(effEditGetRect, 0, 0, &size)) throw std::runtime_error("The plug-in has no editor.");
    return *size;
}
}  // namespace

DesktopWindow::DesktopWindow(const std::string& title, int width, int height)
    : handle(createWindow(title, width, height)) {}

void DesktopWindow::runUntilClosed() const {
    constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    RECT size;
    GetClientRect(handle, &size);
    AdjustWindowRect(&size, kStyle, false);
    ShowWindow(handle, SW_HIDE);
    SetWindowLongA(handle, GWL_STYLE, kStyle);
    // SWP_FRAMECHANGED makes Windows apply the new style, which SetWindowLongA alone does not.
    SetWindowPos(handle, HWND_TOP, 0, 0, size.right - size.left, size.bottom - size.top,
                 SWP_NOMOVE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    while (IsWindowVisible(handle)) handleMessages(100);
}

std::vector<uint32_t> DesktopWindow::capture() const {
    RECT inside;
    GetClientRect(handle, &inside);
    std::vector<uint32_t> pixels(inside.right * inside.bottom);
    // The negative height asks for rows from the top down. A positive one would put the bottom row
    // first.
    BITMAPINFO format = {{sizeof(BITMAPINFOHEADER), inside.right, -inside.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};

    const HDC screen = GetDCEx(handle, nullptr, DCX_CACHE), memory = CreateCompatibleDC(screen);
    const HBITMAP copy = CreateCompatibleBitmap(screen, inside.right, inside.bottom);
    SelectObject(memory, copy);
    BitBlt(memory, 0, 0, inside.right, inside.bottom, screen, 0, 0, SRCCOPY);
    // GetDIBits needs a bitmap that is not selected into a device context, so the memory context
    // goes first.
    DeleteDC(memory);
    GetDIBits(screen, copy, 0, inside.bottom, pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(copy);
    ReleaseDC(handle, screen);
    return pixels;
}

EditorWindow::EditorWindow(VstHost& plugIn) : EditorWindow(plugIn, editorSize(plugIn)) {}

EditorWindow::EditorWindow(VstHost& plugIn, const ERect& size)
    : DesktopWindow(plugIn.text(effGetEffectName), size.right - size.left, size.bottom - size.top), host(plugIn) {
    // A throw here still destroys the window, since the base is complete, but sends no
    // effEditClose.
    if (!host.dispatch(effEditOpen, 0, 0, handle)) throw std::runtime_error("The editor did not open.");
}

ProToolsWindow::ProToolsWindow(ProToolsHost& effect)
    : DesktopWindow({effect.type.names, std::strcspn(effect.type.names, "\n")}, effect.viewRect().right,
                    effect.viewRect().bottom),
      host(effect) {
    host.isKeyDown = [](int key) {
        return GetKeyState(key == kKeyCommand ? VK_CONTROL : key == kKeyOption ? VK_MENU : VK_LWIN) < 0;
    };
    host.attach(handle);
}

void handleMessages(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        // The queue is emptied before the clock is checked, so even 0 milliseconds handles what is
        // waiting.
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= end) return;
        MsgWaitForMultipleObjects(0, nullptr, false, end - now, QS_ALLINPUT);
    }
}

std::jthread loopAudio(Audio audio, double sampleRate, std::function<void(float**, float**, int)> process) {
    return std::jthread([=](std::stop_token stop) {
        constexpr int kBlockSize = 128;
        auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>();
        while (audio.frames() > 0 && !stop.stop_requested()) {
            processInBlocks(audio, kBlockSize, [&](float** in, float** out, int frames) {
                // After a stop the remaining blocks are skipped, so the jthread's destructor,
                // which waits for the thread, need not sit through the whole audio.
                if (stop.stop_requested()) return;
                process(in, out, frames);
                // Due times add up from the start, so late wake-ups do not accumulate. A block of
                // 128 frames at 48 kHz adds about 2.67 ms.
                std::this_thread::sleep_until(due += std::chrono::duration<double>(frames / sampleRate));
            });
        }
    });
}
