#pragma once

#include "platform/toolkit/bitmap.h"

namespace VSTGUI {

class CControl;
class CDrawContext;
class CFrame;
class PluginGUIEditor;

/// The bits of a button state.
enum CButton { kLButton = 2, kMButton = 4, kRButton = 8, kShift = 0x10, kControl = 0x20, kAlt = 0x40 };

enum CMouseEventResult {
    kMouseEventHandled = 1,  ///< The view gets every move until the button is released.
    kMouseEventNotHandled,
    kMouseDownEventHandledButDontNeedMovedOrUpEvents,
};

/// A rectangle of a frame that draws itself and may take the mouse. All points are in the frame's coordinates.
///
/// Whatever a view calls in answer to the mouse may close its frame. The view then lives until it has returned, but
/// is no longer attached.
class CView {
public:
    CView(const CRect& size, SharedBitmap picture) : rect(size), background(std::move(picture)) {}
    CView(const CView&) = delete;
    virtual ~CView() = default;

    const CRect& getViewSize() const { return rect; }
    bool isAttached() const { return frame; }

    /// Has the view drawn again at the frame's next idle.
    void setDirty() { dirty = true; }
    /// Called once for each redraw of a dirty view, however many overlapping areas `draw` is then called for.
    virtual void prepareDraw() {}
    virtual void draw(CDrawContext& context) const;

    void setMouseEnabled(bool enabled) { mouseEnabled = enabled; }
    /// Whether the view's picture hides what lies beneath that point; a shadow does not.
    bool covers(CPoint where) const;
    virtual CMouseEventResult onMouseDown(CPoint, int /*buttons*/) { return kMouseEventNotHandled; }
    virtual void onMouseMoved(CPoint, int /*buttons*/) {}
    /// Also called when something else takes the mouse away.
    virtual void onMouseUp() {}

protected:
    /// The point of the background that shows at the view's top left corner.
    virtual CPoint pictureOffset() const { return {}; }
    /// The view has left its frame, perhaps in the middle of a drag.
    virtual void removed() {}

    const CRect rect;
    const SharedBitmap background;  ///< May be null.
    CFrame* frame = nullptr;

private:
    friend CFrame;

    bool dirty = true;
    bool mouseEnabled = true;
};

class CControlListener {
public:
    /// The user has changed the control.
    virtual void valueChanged(CControl& control) = 0;

protected:
    ~CControlListener() = default;
};

/// A view with a value of 0..1. Its bitmap may stack several pictures of the view's height, among which the value
/// chooses: 0 is the one on top.
class CControl : public CView {
public:
    CControl(const CRect& size, CControlListener* controlListener, int controlTag, SharedBitmap pictures)
        : CView(size, std::move(pictures)), listener(controlListener), tag(controlTag) {}

    int getTag() const { return tag; }
    void setListener(CControlListener* newListener) { listener = newListener; }

    float getValue() const { return value; }
    /// Limits the value to 0..1. The listener is not told.
    virtual void setValue(float newValue);
    /// What a reset click restores.
    void setDefaultValue(float newDefault) { defaultValue = newDefault; }

protected:
    int pictureCount() const;
    CPoint pictureOffset() const override;

    /// These two bracket a gesture for the frame's editor. Each gesture that was begun is ended exactly once.
    void beginEdit();
    void endEdit();
    /// Sets the value for the user, and tells the listener if that changed it.
    void edit(float newValue);
    void notifyListener(CControl& changed);

    float value = 0;
    float defaultValue = 0;

private:
    void removed() override { endEdit(); }

    CControlListener* listener;
    const int tag;
    PluginGUIEditor* gestureEditor = nullptr;  ///< Who was told of the gesture that is under way.
};

}  // namespace VSTGUI
