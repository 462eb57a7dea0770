#pragma once

#include "gui/faces/face.h"
#include "tests/support/plug_ins.h"
#include "tools/desktop.h"

using VSTGUI::CPoint;
using VSTGUI::CRect;

/// Sends a window the messages of a mouse. `keys` are MK_SHIFT and MK_CONTROL.
struct Mouse {
    void press(CPoint where, int keys = 0) const { send(WM_LBUTTONDOWN, where, keys | MK_LBUTTON); }
    void move(CPoint where, int keys = 0) const { send(WM_MOUSEMOVE, where, keys | MK_LBUTTON); }
    void release(CPoint where) const { send(WM_LBUTTONUP, where, 0); }
    void click(CPoint where, int keys = 0) const { drag(where, {}, keys); }
    void drag(CPoint from, CPoint by, int keys = 0) const;
    void send(UINT message, CPoint where, int keys) const;

    /// Clicks there and, once the pop-up menu is open, calls `visit`, which must see to it that the menu closes.
    /// False when no menu came up.
    bool openMenu(CPoint where, std::function<void(HWND popup, HMENU menu)> visit) const;
    /// The titles in the menu that opens there: "-" for a separator, "(greyed)", "*checked", "sub-menu > (its)
    /// entries".
    std::vector<std::string> readMenu(CPoint where) const;
    /// Clicks the entry at that index, separators counted, in the menu that opens there.
    void choose(CPoint where, int index) const;

    HWND window;
};

/// Runs the message loop, and with it the editors' own timers, until the condition holds. False if it never does.
bool eventually(const std::function<bool()>& condition);

/// Works a pedal's open editor and looks at it as a user would, whichever DLL it is in.
class FaceProbe {
public:
    /// Where the control with that tag is.
    CRect rect(int tag) const { return twin->controls.find(tag)->getViewSize(); }
    CPoint at(int tag) const { return rect(tag).centre(); }
    void click(int tag, int keys = 0) const { mouse.click(at(tag), keys); }
    void drag(int tag, CPoint by, int keys = 0) const { mouse.drag(at(tag), by, keys); }
    void choose(int tag, int index) const { mouse.choose(at(tag), index); }
    std::vector<std::string> menu(int tag) const { return mouse.readMenu(at(tag)); }

    /// The last text that any rig's DLL drew at that control.
    std::string text(int tag = kTagDisplay) const;
    /// Every text that ran over the end of the display, since this rig was made.
    std::vector<std::string> clippedTexts() const;
    /// Whether the screen has exactly that picture of that bitmap, over the background, in a part of a control.
    bool shows(int tag, int bitmapId, int picture = 0, CRect part = kFaceRect) const;
    bool lampIs(LampPicture picture, int tag = kTagStatusLamp) const { return shows(tag, kBitmapLamp, picture); }

    /// What the DLLs have asked the shell to open. It refuses all but web addresses and help.chm.
    static inline std::vector<std::string> opened;

    const PedalEntry& pedal;
    /// The same pedal and face built into the test, to tell where the controls are and what they stand for.
    const std::unique_ptr<CQRVDSPAlgInterface> twinDsp;
    const std::shared_ptr<const CQRVStompBoxGUIContainer> pictures = CQRVStompBoxGUIContainer::share();
    const std::unique_ptr<CQRVStompBoxCtrlBaseSet> twin;

    Mouse mouse = {};

    /// Records what a loaded DLL draws and opens from now on, and frees the records so far.
    static void watch(std::string_view deliverable);
    /// Finds the editor that is open in that window.
    void lookAt(const DesktopWindow& window);

protected:
    explicit FaceProbe(std::string_view modelCode);

private:
    const DesktopWindow* hostWindow = nullptr;
};

/// A pedal's VST DLL with its editor open.
class FaceRig : public FaceProbe {
public:
    struct Notification {
        int opcode, index;
        bool operator==(const Notification&) const = default;
    };

    explicit FaceRig(std::string_view modelCode);

    void reopen();
    /// Lets what was posted, and then the lamps and meters, reach the screen.
    void tick();

    std::vector<Notification> heard;
    VstHost host;
    EditorWindow window;

private:
    static VstHost::Entry watchedPlugIn(const PedalEntry& pedal);
};
