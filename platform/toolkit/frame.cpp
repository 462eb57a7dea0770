/*
 * Runs the child window: it composes views into a back buffer and turns window messages into calls
 * on them. Changes only leave dirty marks and stale areas; idle composes those areas, and WM_PAINT
 * merely copies the result. A mouse gesture runs through press, drag and release, with draggedView
 * as the state they share. Calls to views or the editor can come back and close the frame, so what
 * follows them checks the window, the editor or the view again, and local shared pointers keep
 * views alive meanwhile.
 */
#include "platform/toolkit/frame.h"

#include <windowsx.h>

#include <ranges>
#include <utility>

namespace VSTGUI {
namespace {
// Mouse messages carry Shift and Ctrl in their key flags but not Alt, so that is read from the
// keyboard state, where a negative result means down.
int buttonState(WPARAM keys) {
    return (keys & MK_LBUTTON ? kLButton : 0) | (keys & MK_MBUTTON ? kMButton : 0) |
           (keys & MK_RBUTTON ? kRButton : 0) | (keys & MK_SHIFT ? kShift : 0) | (keys & MK_CONTROL ? kControl : 0) |
           (GetKeyState(VK_MENU) < 0 ? kAlt : 0);
}

bool isClick(UINT message) {
    constexpr UINT kClicks[] = {WM_LBUTTONDOWN,   WM_RBUTTONDOWN,   WM_MBUTTONDOWN,   WM_XBUTTONDOWN,
                                WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK, WM_XBUTTONDBLCLK};
    return std::ranges::find(kClicks, message) != std::end(kClicks);
}

/// Keeps this code loaded while a click runs the host's message loop, where the host may delete the plug-in and free
/// its DLL. If it does, the DLL stays for good, since code cannot unload itself and then return.
class ModulePin {
public:
    explicit ModulePin(const PluginGUIEditor& editor) : editorLifetime(editor.lifetime()) {
        // Any address inside this module would do to find it. The call also raises the module's
        // reference count, which is what keeps the code loaded.
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&isClick), &module);
    }
    ModulePin(const ModulePin&) = delete;
    ~ModulePin() {
        if (module && !editorLifetime.expired()) FreeLibrary(module);
    }

private:
    const std::weak_ptr<const void> editorLifetime;
    HMODULE module = nullptr;
};
}  // namespace

CFrame::CFrame(const CRect& size, PluginGUIEditor& owner)
    : rect(size), editor(&owner), backBuffer(size.width(), size.height()), staleAreas{size} {}

std::shared_ptr<CFrame> CFrame::create(const CRect& size, void* parentWindow, PluginGUIEditor& editor) {
    static const WindowClass windowClass([] {
        WNDCLASSW description = {};
        description.lpfnWndProc = windowProcedure;
        description.lpszClassName = L"PlugInFrame";
        return description;
    }());

    const std::shared_ptr<CFrame> frame(new CFrame(size, editor));
    frame->window = CreateWindowExW(0, windowClass.name, L"", WS_CHILD | WS_VISIBLE, 0, 0, size.width(), size.height(),
                                    static_cast<HWND>(parentWindow), nullptr, windowClass.module, nullptr);
    if (!frame->window) return nullptr;
    // Messages sent while the window is being created find no frame here and go to DefWindowProcW.
    // A shared pointer must own the frame before this line, because windowProcedure calls
    // shared_from_this.
    SetWindowLongPtrW(frame->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame.get()));
    return frame;
}

void CFrame::close() {
    if (popupOpen) EndMenu();
    // The window is forgotten and its link to the frame cut first, so the messages that
    // DestroyWindow sends no longer arrive here. The editor is cleared last, as removing the views
    // may still end a gesture. A second call finds nothing left to do.
    if (const HWND closing = std::exchange(window, nullptr)) {
        SetWindowLongPtrW(closing, GWLP_USERDATA, 0);
        DestroyWindow(closing);
    }
    removeAll();
    editor = nullptr;
}

void CFrame::setBackground(SharedBitmap picture) {
    background = std::move(picture);
    staleAreas = {rect};
}

void CFrame::addView(std::shared_ptr<CView> view) {
    if (view->frame) return;
    views.push_back(view);
    view->frame = this;
    view->setDirty();
}

void CFrame::removeView(CView& view) {
    const auto found = std::ranges::find(views, &view, &std::shared_ptr<CView>::get);
    if (found == views.end()) return;
    // Erasing may drop the last other reference, and the view is still needed below.
    const std::shared_ptr<CView> leaving = *found;
    views.erase(found);
    leaving->frame = nullptr;
    if (leaving == modalView) modalView.reset();
    if (leaving == draggedView) release();
    leaving->removed();
    staleAreas.push_back(leaving->rect);
}

void CFrame::removeAll() {
    while (!views.empty()) removeView(*views.back());
}

void CFrame::setModalView(std::shared_ptr<CView> view) {
    addView(view);
    modalView = std::move(view);
}

void CFrame::idle() {
    for (const auto& view : views) {
        // The mark is cleared before prepareDraw, so a view can set it again there to be drawn at
        // the next idle, as a falling meter does.
        if (!std::exchange(view->dirty, false)) continue;
        view->prepareDraw();
        staleAreas.push_back(view->rect);
    }
    if (staleAreas.empty()) return;
    for (const CRect& area : std::exchange(staleAreas, {})) {
        compose(area);
        const RECT native = toNative(area);
        if (window) InvalidateRect(window, &native, false);
    }
    // Paints at once instead of when the message queue runs empty, so the picture keeps up with a
    // drag.
    if (window) UpdateWindow(window);
}

void CFrame::compose(const CRect& area) {
    backBuffer.setClipRect(area);
    backBuffer.fillRect(area, kBlackCColor);
    if (background) backBuffer.drawBitmap(*background, rect);
    const auto draw = [&](const CView& view) {
        // Each view is clipped to its share of the area, so redrawing one view also restores
        // whatever overlaps it there and touches nothing else.
        const CRect shared = area.intersection(view.rect);
        backBuffer.setClipRect(shared);
        if (!shared.isEmpty()) view.draw(backBuffer);
    };
    for (const auto& view : views) {
        if (view != modalView) draw(*view);
    }
    if (modalView) draw(*modalView);
}

void CFrame::paint() {
    PAINTSTRUCT painting;
    // The whole buffer is copied, but the context from BeginPaint lets only the invalidated part
    // through.
    backBuffer.copyTo(BeginPaint(window, &painting));
    EndPaint(window, &painting);
}

int CFrame::trackPopupMenu(HMENU menu, CPoint where, bool rightButton) {
    POINT onScreen = {where.x, where.y};
    if (!window || !ClientToScreen(window, &onScreen)) return 0;
    // While this is set, press ignores clicks and close ends the menu. The menu runs its own
    // message loop, so the frame may be closed by the time it returns; the caller has to reckon
    // with that.
    popupOpen = true;
    const int id = TrackPopupMenu(menu, TPM_RETURNCMD | (rightButton ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON), onScreen.x,
                                  onScreen.y, 0, window, nullptr);
    popupOpen = false;
    return id;
}

LRESULT CFrame::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        auto* frame = reinterpret_cast<CFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // The temporary shared pointer lives until handleMessage has returned, so the frame
        // outlasts a close from within.
        if (frame && frame->shared_from_this()->handleMessage(message, wParam, lParam)) return 0;
    } catch (...) {
        return 0;  // Nothing can be unwound through Windows, so the message is lost instead.
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool CFrame::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The coordinates are signed, since a captured mouse can be left of or above the window. For
    // other messages they mean nothing and go unused.
    const CPoint where = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (isClick(message)) {
        const ModulePin pin(*editor);
        if (editor->passesClickToHost()) {
            passClickToHost(message, wParam, where);
        } else {
            press(where, buttonState(wParam));
        }
        return true;
    }
    switch (message) {
        case WM_PAINT: paint(); return true;
        case WM_PRINTCLIENT: backBuffer.copyTo(reinterpret_cast<HDC>(wParam)); return true;
        case WM_MOUSEMOVE: drag(where, buttonState(wParam)); return true;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
        case WM_CANCELMODE:
            // All three messages can end a press, and whichever comes first does; the others find
            // no dragged view. Returning false leaves Windows its default handling.
            release();
            idle();
            return false;
        case WM_NCDESTROY:  // Some hosts destroy their window, and ours with it, before they close the editor.
            // Cleared before the release, so that nothing more is asked of the dying window, and
            // close will not destroy it again.
            window = nullptr;
            release();
            return false;
        default: return false;
    }
}

/// Rectangles overlap where round pictures do not. The view seen at that point wins; between them, the nearest does.
std::shared_ptr<CView> CFrame::viewAt(CPoint where) const {
    if (modalView) return modalView;
    const auto distance = [&](const CView& view) {
        const CPoint offset = where - view.rect.centre();
        return offset.x * offset.x + offset.y * offset.y;
    };
    std::shared_ptr<CView> nearest;
    for (const auto& view : views | std::views::reverse) {
        if (!view->mouseEnabled || !view->rect.contains(where)) continue;
        if (view->covers(where)) return view;
        // Squared distances are enough to compare. On a tie the upper view stays, because the
        // search runs from the top down.
        if (!nearest || distance(*view) < distance(*nearest)) nearest = view;
    }
    return nearest;
}

void CFrame::passClickToHost(UINT message, WPARAM keys, CPoint where) {
    const HWND root = GetAncestor(window, GA_ROOT);
    POINT inRoot = {where.x, where.y};
    // The root window expects the point in its own client coordinates, not in ours.
    MapWindowPoints(window, root, &inRoot, 1);
    SendMessageW(root, message, keys, MAKELPARAM(inRoot.x, inRoot.y));
}

void CFrame::press(CPoint where, int buttons) {
    const std::shared_ptr<CView> view = viewAt(where);
    // A second button pressed during a drag is ignored, so one gesture cannot start inside
    // another.
    if (!view || draggedView || popupOpen) return;
    if (view->onMouseDown(where, buttons) == kMouseEventHandled) {
        if (view->isAttached()) {
            draggedView = view;
            SetCapture(window);
        } else {
            view->onMouseUp();  // The host has closed the frame. A button that is shown again must not still be down.
        }
    }
    idle();
}

void CFrame::drag(CPoint where, int buttons) {
    const std::shared_ptr<CView> view = draggedView;
    if (!view) return;
    if (buttons & kLButton) {
        view->onMouseMoved(where, buttons);
    } else {
        release();  // The button came up over a window that the host opened in answer to the press.
    }
    idle();
    if (editor) editor->doIdleStuff();
}

void CFrame::release() {
    // Emptied first because ReleaseCapture sends WM_CAPTURECHANGED, which calls this method again
    // before it returns. The inner call finds nothing, so the view hears of the mouse button once.
    const std::shared_ptr<CView> view = std::exchange(draggedView, nullptr);
    if (!view) return;
    if (window && GetCapture() == window) ReleaseCapture();
    view->onMouseUp();
}

}  // namespace VSTGUI
