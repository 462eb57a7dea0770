#pragma once

#include <vector>

#include "platform/toolkit/draw_context.h"
#include "platform/toolkit/editor.h"
#include "platform/toolkit/view.h"

namespace VSTGUI {

/// A child window that shows views over a background and hands them the mouse. Window thread only.
///
/// It is shared because a message that it is handling keeps it alive: the host may close the editor from inside a
/// pop-up menu, or from a call that a control makes.
class CFrame : public std::enable_shared_from_this<CFrame> {
public:
    /// Null when Windows refuses the window. The editor must `close` the frame before it goes.
    static std::shared_ptr<CFrame> create(const CRect& size, void* parentWindow, PluginGUIEditor& editor);
    /// Removes the views and destroys the window. After this the editor is not called again.
    void close();

    PluginGUIEditor& getEditor() const { return *editor; }
    void setBackground(SharedBitmap picture);

    /// Puts the view on top, unless it is in a frame already.
    void addView(std::shared_ptr<CView> view);
    void removeView(CView& view);
    void removeAll();
    /// Adds a view that alone gets the mouse, and stays on top, until it is removed.
    void setModalView(std::shared_ptr<CView> view);

    /// Draws what has changed and shows it.
    void idle();

    /// Runs a pop-up menu at that point until it closes. Returns the id of the chosen item, or 0.
    int trackPopupMenu(HMENU menu, CPoint where, bool rightButton);

private:
    CFrame(const CRect& size, PluginGUIEditor& owner);

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    /// False for a message that is left to Windows.
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void compose(const CRect& area);

    std::shared_ptr<CView> viewAt(CPoint where) const;
    void passClickToHost(UINT message, WPARAM keys, CPoint where);
    void press(CPoint where, int buttons);
    void drag(CPoint where, int buttons);
    void release();

    const CRect rect;
    PluginGUIEditor* editor;
    HWND window = nullptr;
    CDrawContext backBuffer;
    SharedBitmap background;
    std::vector<std::shared_ptr<CView>> views;  ///< From the bottom up.
    std::shared_ptr<CView> modalView, draggedView;
    std::vector<CRect> staleAreas;
    bool popupOpen = false;
};

}  // namespace VSTGUI
