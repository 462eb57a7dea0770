#pragma once

#include <atomic>
#include <memory>

namespace VSTGUI {

enum CKnobMode { kCircularMode, kRelativeCircularMode, kLinearMode };

/// What a frame and its controls need from the editor that they belong to, and through it from the host.
class PluginGUIEditor {
public:
    virtual ~PluginGUIEditor() = default;

    /// These two bracket a gesture on a control.
    virtual void beginEdit(int /*tag*/) {}
    virtual void endEdit(int /*tag*/) {}
    /// Gives the host time after each step of a drag.
    virtual void doIdleStuff() {}
    /// Asked at every click. When true, the host's top-level window gets the click and no control does.
    virtual bool passesClickToHost() { return false; }

    /// Expires with the editor.
    std::weak_ptr<const void> lifetime() const { return alive; }

    /// One for all the editors of the module.
    static inline std::atomic<CKnobMode> knobMode = kLinearMode;

private:
    const std::shared_ptr<const void> alive = std::make_shared<char>();
};

}  // namespace VSTGUI
