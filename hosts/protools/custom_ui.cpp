/*
 * Puts the pedal's editor into a child window of the host's and passes parameter, preset and idle
 * events on to it. CQRVEffectCustomUIInit creates the editor once, and it outlives the window:
 * openWindow() and closeWindow() only open and close it. Values travel through post(), while
 * notices and presets go through show(). When memory for the editor runs out, the pointer stays
 * null and these calls have no effect on any face.
 */
#include "hosts/protools/custom_ui.h"

std::unique_ptr<IEffectCustomUI> createCustomUI(CQRVEffectProcess& process) {
    return std::make_unique<CQRVEffectCustomUIInit>(process);
}

CQRVEffectCustomUI::CQRVEffectCustomUI(const CQRVEffectProcess& process) {
    VSTGUI::setModuleInstance(static_cast<HINSTANCE>(process.getModuleHandle()));
    registerWindowClass();
}

const VSTGUI::WindowClass& CQRVEffectCustomUI::registerWindowClass() {
    // Made by the first call and shared by all later ones, however many of these objects there
    // are.
    static const VSTGUI::WindowClass windowClass([] {
        WNDCLASSW description = {};
        description.lpfnWndProc = DefWindowProcW;
        description.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
        description.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        description.lpszClassName = L"TemplateLocal";
        return description;
    }());
    return windowClass;
}

ViewRect CQRVEffectCustomUI::getRect() {
    constexpr VSTGUI::CRect kRect = CQRVStompBoxGUIEditor::getRect();
    // ViewRect takes top before left, unlike CRect. Without an editor the rectangle is empty.
    return editor ? ViewRect{kRect.top, kRect.left, kRect.bottom, kRect.right} : ViewRect{};
}

void CQRVEffectCustomUI::openWindow(void* parent) {
    childWindow = createChildWindow(static_cast<HWND>(parent));
    // Without an editor, the child window alone counts as success.
    if (childWindow && (!editor || editor->open(childWindow))) return;
    // Fetched before closeWindow(), whose own system calls could overwrite the error code.
    const uint32_t error = GetLastError();
    closeWindow();
    throw error;
}

HWND CQRVEffectCustomUI::createChildWindow(HWND parent) {
    const ViewRect rect = getRect();
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    RECT room = {};
    GetClientRect(parent, &room);
    // Centres the editor horizontally: 185 wide in a client area of 585, it starts at 200. In a
    // narrower parent, left becomes negative and both sides are cut off equally.
    const int left = (room.right - room.left - width) / 2, top = editor ? editor->getHostViewOffset() : 0;
    const VSTGUI::WindowClass& windowClass = registerWindowClass();
    return CreateWindowExW(0, windowClass.name, L"TemplateCustomUI", WS_CHILD | WS_VISIBLE, left, top, width, height,
                           parent, nullptr, windowClass.module, nullptr);
}

void CQRVEffectCustomUI::closeWindow() {
    if (editor) editor->close();
    // The editor closes while its window still exists. The member is cleared before the window is
    // destroyed, so a repeated call finds null and does nothing.
    if (childWindow) DestroyWindow(std::exchange(childWindow, nullptr));
}

void CQRVEffectCustomUI::setWindowPosition(const ViewRect& rect) {
    if (!editor || !childWindow) return;
    const RECT area = {rect.left, rect.top, rect.right, rect.bottom};
    // RDW_UPDATENOW has the area painted before the call returns, instead of waiting for the next
    // paint message.
    RedrawWindow(childWindow, &area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    editor->idle();
}

void CQRVEffectCustomUI::idle() {
    if (editor) editor->idle();
}

void CQRVEffectCustomUISpecific::setParameter(int position, float normalized) {
    queueParameter(position, normalized);
    // Carries only the position: the value itself has already gone the queued way.
    if (editor) editor->show({EditorChange::kStatus, position});
}

void CQRVEffectCustomUISpecific::queueParameter(int position, float normalized) {
    if (editor) editor->post({EditorChange::kParameter, position, normalized});
}

void CQRVEffectCustomUISpecific::enableDisplayUpdates() {
    if (editor) editor->displayUpdates = true;
}

void CQRVEffectCustomUISpecific::disableDisplayUpdates() {
    if (editor) editor->displayUpdates = false;
}

void CQRVEffectCustomUISpecific::requestEditorReopen() {
    if (editor) editor->reopenRequested = true;
}

CQRVEffectCustomUIInit::CQRVEffectCustomUIInit(CQRVEffectProcess& process) : CQRVEffectCustomUISpecific(process) {
    try {
        // Only a lack of memory is tolerated here. Any other exception leaves the constructor, and
        // no user interface is created.
        editor = std::make_unique<CQRVStompBoxGUIEditorRTAS>(process);
    } catch (const std::bad_alloc&) {
        // The pedal still plays, from the host's own controls.
    }
}

void CQRVEffectCustomUIInit::showCurrentPreset() {
    if (editor) editor->show({EditorChange::kPreset});
}
