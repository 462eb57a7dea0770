#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>

#include "tools/protools_host.h"
#include "tools/vst_host.h"

/// A top-level window for a plug-in to put its editor in. It starts bare: where there is no window manager, as in the
/// tests, Wine takes two seconds to close a window that has a title bar.
class DesktopWindow {
public:
    /// The size is that of the inside. Throws when there is no display.
    DesktopWindow(const std::string& title, int width, int height);
    DesktopWindow(const DesktopWindow&) = delete;
    ~DesktopWindow() { DestroyWindow(handle); }

    /// Adds a title bar and hands the window to the user. Closing only hides it, so that the editor can be closed
    /// first.
    void runUntilClosed() const;
    /// What the screen shows inside the window: blue, green, red and a spare byte for each pixel, from the top left.
    std::vector<uint32_t> capture() const;

    const HWND handle;
};

/// A window that shows a VST plug-in's editor for as long as it lives.
class EditorWindow : public DesktopWindow {
public:
    explicit EditorWindow(VstHost& plugIn);
    ~EditorWindow() { host.dispatch(effEditClose); }

private:
    EditorWindow(VstHost& plugIn, const ERect& size);

    VstHost& host;
};

/// The same for an effect of the Pro Tools plug-in.
class ProToolsWindow : public DesktopWindow {
public:
    explicit ProToolsWindow(ProToolsHost& effect);
    ~ProToolsWindow() { host.detach(); }

private:
    ProToolsHost& host;
};

/// Runs this thread's message loop for that long.
void handleMessages(int milliseconds);

/// Passes the audio to `process(in, out, frames)` over and over, in real time and on a thread of its own, for as long
/// as the result lives. Nobody hears it: it is there to move the lamps and meters.
std::jthread loopAudio(Audio audio, double sampleRate, std::function<void(float**, float**, int)> process);
