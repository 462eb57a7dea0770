#pragma once

#include <memory>
#include <string>

#include "platform/protools/abi.h"

class CQRVEffectProcess;

/// A process's user interface, in positions. It belongs to the thread that created it, the host's window thread.
class IEffectCustomUI {
public:
    virtual ~IEffectCustomUI() = default;

    virtual ViewRect getRect() = 0;
    /// Throws the system's error code, a uint32_t, when the window cannot be made.
    virtual bool openWindow(void* parent) = 0;
    virtual bool closeWindow() = 0;
    /// Paints that part again. The window does not move.
    virtual void setWindowPosition(const ViewRect& rect) = 0;
    virtual void idle() = 0;

    virtual void setParameter(int position, float normalized) = 0;
    /// Shows a text in the display line.
    virtual void controlChanged(const std::string& text) = 0;
    virtual void refreshControls() = 0;
    virtual void showCurrentPreset() = 0;

    /// Any thread may call these four. They never wait or allocate.
    virtual bool onWindowThread() const = 0;
    virtual void queueParameter(int position, float normalized) = 0;
    virtual void enableDisplayUpdates() = 0;
    virtual void disableDisplayUpdates() = 0;
};

/// Null where there are no windows.
std::unique_ptr<IEffectCustomUI> createCustomUI(CQRVEffectProcess& process);
