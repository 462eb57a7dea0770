/*
 * Looks into an editor that runs inside a DLL. FaceProbe::watch() changes the DLL's import table,
 * so that its calls for drawing text and opening files pass through recorders here, which fill
 * lists shared by all rigs. Mouse sends messages to the innermost window, and shows() compares the
 * screen with a picture drawn from the twin face. A DLL has to be loaded before it can be watched,
 * and watched before its window opens, or the first texts are missed.
 */
#include "tests/support/face_rig.h"

#include <shellapi.h>

#include <numeric>
#include <ranges>

using namespace VSTGUI;

namespace {
struct DrawnText {
    std::string text;
    CPoint start;
    int right;
};
std::vector<DrawnText> gDrawnTexts;

std::string toUtf8(std::wstring_view text) {
    // Three bytes are enough for each UTF-16 unit, since a surrogate pair of two units takes only
    // four. For an empty text the call returns 0, and the string stays empty.
    std::string bytes(3 * text.size(), 0);
    bytes.resize(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), bytes.data(), bytes.size(), nullptr, nullptr));
    return bytes;
}

BOOL WINAPI recordText(HDC context, int x, int y, UINT options, const RECT* clip, LPCWSTR text, UINT length,
                       const INT* advances) {
    // The advances are the widths of the characters, so a text at 10 with advances 5 and 6 ends at
    // 21. The caller must pass them.
    const int right = std::accumulate(advances, advances + length, x);
    gDrawnTexts.push_back({toUtf8({text, length}), {x, y}, right});
    // Only the DLL's table is changed, so this call reaches Windows itself and the text still
    // appears.
    return ExtTextOutW(context, x, y, options, clip, text, length, advances);
}

HINSTANCE WINAPI recordOpening(HWND, LPCWSTR, LPCWSTR target, LPCWSTR, LPCWSTR, INT) {
    const std::string& name = FaceProbe::opened.emplace_back(toUtf8(target));
    // ShellExecute reports success by a value above 32.
    return reinterpret_cast<HINSTANCE>(name.starts_with("https:") || name == "help.chm" ? 33 : SE_ERR_FNF);
}

/// Sends a DLL's calls of a Windows function to another.
template <class Function>
void redirect(HMODULE module, Function* original, Function* replacement) {
    char* base = reinterpret_cast<char*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    // The loader has filled this table with the addresses of the imported functions, so the entry
    // to change is found by comparing it with the original's address. Functions that the DLL looks
    // up at run time are not affected.
    const std::span imports(reinterpret_cast<Function**>(base + table.VirtualAddress), table.Size / sizeof original);
    DWORD protection;
    // The table may be read-only once the DLL is loaded, and writing to it would then crash.
    VirtualProtect(imports.data(), table.Size, PAGE_READWRITE, &protection);
    std::ranges::replace(imports, original, replacement);
}

std::function<void(HWND, HMENU)> gMenuVisitor;

BOOL CALLBACK visitIfMenu(HWND window, LPARAM) {
    constexpr DWORD kMenuClass = 32768;
    if (GetClassLongW(window, GCW_ATOM) != kMenuClass || !gMenuVisitor) return true;
    // The visitor is taken out before it is called, so a further tick of the timer cannot call it
    // twice. An empty gMenuVisitor also tells openMenu() that a menu was found.
    std::exchange(gMenuVisitor, nullptr)(window, reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)));
    return false;
}

std::vector<std::string> describe(HMENU menu) {
    std::vector<std::string> entries;
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        wchar_t title[256] = {};
        GetMenuStringW(menu, index, title, std::size(title), MF_BYPOSITION);
        const UINT state = GetMenuState(menu, index, MF_BYPOSITION);
        std::string& entry = entries.emplace_back(toUtf8(title));
        // Sub-menus are tested first, because GetMenuState() puts their number of entries into the
        // high byte, where MF_SEPARATOR lies too: eight entries would look like a separator. A
        // sub-menu Size with Small and a checked Large becomes "Size > Small *Large".
        if (const HMENU submenu = GetSubMenu(menu, index)) {
            entry += " >";
            for (const std::string& inner : describe(submenu)) entry += " " + inner;
        } else if (state & MF_SEPARATOR) {
            entry += '-';
        } else if (state & MF_GRAYED) {
            entry = "(" + entry + ")";
        } else if (state & MF_CHECKED) {
            entry = "*" + entry;
        }
    }
    return entries;
}
}  // namespace

void Mouse::send(UINT message, CPoint where, int keys) const {
    SendMessageW(window, message, keys, MAKELPARAM(where.x, where.y));
}

void Mouse::drag(CPoint from, CPoint by, int keys) const {
    press(from, keys);
    move(from + by, keys);
    release(from + by);
}

bool Mouse::openMenu(CPoint where, std::function<void(HWND, HMENU)> visit) const {
    gMenuVisitor = std::move(visit);
    // An open menu runs its own message loop inside the press, which returns only when the menu
    // has closed. That loop still serves timers, so this one looks for the menu meanwhile. Its
    // callback has no parameter for the visitor, hence the global.
    const UINT_PTR timer = SetTimer(
        nullptr, 0, USER_TIMER_MINIMUM,
        [](HWND, UINT, UINT_PTR, DWORD) __stdcall { EnumThreadWindows(GetCurrentThreadId(), visitIfMenu, 0); });
    press(where);
    KillTimer(nullptr, timer);
    // A visitor that is still there was not called, so no menu came up. Clearing it keeps a later
    // menu from calling it with references that are gone.
    return !std::exchange(gMenuVisitor, nullptr);
}

std::vector<std::string> Mouse::readMenu(CPoint where) const {
    std::vector<std::string> entries;
    openMenu(where, [&](HWND popup, HMENU menu) {
        entries = describe(menu);
        // Posted, not sent, so that the menu's own loop handles the key after this visit has
        // returned.
        PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    return entries;
}

void Mouse::choose(CPoint where, int index) const {
    EXPECT_TRUE(openMenu(where, [&](HWND popup, HMENU menu) {
        RECT entry = {};
        EXPECT_TRUE(GetMenuItemRect(popup, menu, index, &entry));
        // The rectangle is in screen coordinates, as SetCursorPos() needs. This moves the real
        // cursor, so the entry must be visible on the desktop.
        SetCursorPos((entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2);
        for (const DWORD event : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) mouse_event(event, 0, 0, 0, 0);
    }));
}

bool eventually(const std::function<bool()>& condition) {
    // Waits for up to about 30 seconds. The condition is asked once more at the end, so it must
    // bear being asked again after it has held.
    constexpr int kTries = 3000, kMillisecondsEach = 10;
    for (int tries = 0; tries < kTries && !condition(); ++tries) handleMessages(kMillisecondsEach);
    return condition();
}

FaceProbe::FaceProbe(std::string_view modelCode)
    : pedal(*findPedal(modelCode)),
      twinDsp(pedal.createDsp(kTestRate, 128)),
      twin(createFace({*twinDsp, nullptr, *pictures, pedal.pedalId, ControlClasses::kPlain})) {}

void FaceProbe::watch(std::string_view deliverable) {
    const HMODULE module = GetModuleHandleA((std::string(deliverable) + ".dll").c_str());
    // Watching a DLL a second time finds no originals left to replace and just empties the
    // records.
    redirect(module, ExtTextOutW, recordText);
    redirect(module, ShellExecuteW, recordOpening);
    // Assigning a new vector gives the storage back, which clear() would keep.
    gDrawnTexts = std::vector<DrawnText>();
    opened.clear();
}

void FaceProbe::lookAt(const DesktopWindow& window) {
    hostWindow = &window;
    mouse.window = window.handle;
    while (const HWND inner = GetWindow(mouse.window, GW_CHILD)) mouse.window = inner;
}

std::string FaceProbe::text(int tag) const {
    // Tests a point five pixels below the start of the text, so one that begins slightly above its
    // control is still found. The newest text comes first.
    constexpr CPoint kIntoTheLetters = {0, 5};
    for (const DrawnText& drawn : gDrawnTexts | std::views::reverse) {
        if (rect(tag).contains(drawn.start + kIntoTheLetters)) return drawn.text;
    }
    return "";
}

std::vector<std::string> FaceProbe::clippedTexts() const {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : gDrawnTexts) {
        // Reaching the display's right edge already counts, and so does a text drawn at another
        // control.
        if (drawn.right >= rect(kTagDisplay).right) texts.push_back(drawn.text);
    }
    return texts;
}

bool FaceProbe::shows(int tag, int bitmapId, int picture, CRect part) const {
    // The part is relative to the control's corner, and what lies outside the control is cut off.
    const CRect whole = rect(tag), area = whole.intersection(part.movedBy(whole.topLeft()));
    CDrawContext expected(kFaceRect.width(), kFaceRect.height());
    expected.drawBitmap(*twin->background, kFaceRect);
    // The pictures of a bitmap lie below one another: in a control 20 pixels high, picture 2
    // starts at row 40.
    expected.drawBitmap(CBitmap(bitmapId), whole, {0, picture * whole.height()});

    const std::vector<uint32_t> screen = hostWindow->capture();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const uint32_t difference =
                screen[y * kFaceRect.width() + x] ^ std::bit_cast<uint32_t>(expected.pixel({x, y}));
            // Leaves out the top byte, which holds no colour.
            if (difference & 0xFFFFFF) return false;
        }
    }
    // With an empty area no pixel was compared, which must not pass for a match.
    return !area.isEmpty();
}

FaceRig::FaceRig(std::string_view modelCode) : FaceProbe(modelCode), host(watchedPlugIn(pedal)), window(host) {
    lookAt(window);
    host.onNotification = [this](int opcode, int index, float) { heard.push_back({opcode, index}); };
}

// Runs while `host` is initialised, hence after the DLL is loaded and before `window`, the next
// member, opens the editor.
VstHost::Entry FaceRig::watchedPlugIn(const PedalEntry& pedal) {
    const VstHost::Entry entry = plugIn(pedal);
    watch(pedal.deliverable);
    return entry;
}

void FaceRig::reopen() {
    host.dispatch(effEditClose);
    EXPECT_TRUE(host.dispatch(effEditOpen, 0, 0, window.handle));
    // The editor has made a new child window, so the old handle is no longer of use.
    lookAt(window);
}

void FaceRig::tick() {
    host.dispatch(effEditIdle);
    host.dispatch(effEditIdle);
}
