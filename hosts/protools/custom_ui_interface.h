#pragma once

#include <memory>

#include "platform/protools/abi.h"

class CQRVEffectProcess;

/// A process's user interface, in positions.
class IEffectCustomUI {
public:
    virtual ~IEffectCustomUI() = default;

    // These belong to the host's window thread.
    virtual ViewRect getRect() = 0;
    /// Throws the system's error code, a uint32_t, when the window cannot be made.
    virtual void openWindow(void* parent) = 0;
    virtual void closeWindow() = 0;
    /// Paints that part again. The window does not move.
    virtual void setWindowPosition(const ViewRect& rect) = 0;

    // Any thread may call the rest. Off the thread of the open window they leave the face alone, and neither wait nor
    // allocate; what there is to show is shown at the next idle tick.
    virtual void idle() = 0;
    /// Shows a new value, with the pedal's notice about it if there is one.
    virtual void setParameter(int position, float normalized) = 0;
    /// Always leaves the value for the next idle tick.
    virtual void queueParameter(int position, float normalized) = 0;
    /// Sets every control from the pedal, and names its preset.
    virtual void showCurrentPreset() = 0;
    virtual void enableDisplayUpdates() = 0;
    virtual void disableDisplayUpdates() = 0;
    virtual void requestEditorReopen() = 0;
};

/// Null where there are no windows.
std::unique_ptr<IEffectCustomUI> createCustomUI(CQRVEffectProcess& process);
