#pragma once

#include <cstdint>

class CQRVStompBoxGUIEditor;

/// Calls an editor's `idle` from the message loop of the thread that started it. It belongs to no window, so it works
/// in any host.
class CEditorTimer {
public:
    CEditorTimer(CQRVStompBoxGUIEditor& editor, uint32_t milliseconds) : interval(milliseconds), owner(editor) {}
    CEditorTimer(const CEditorTimer&) = delete;
    ~CEditorTimer() { stop(); }

    /// True when the timer is running afterwards.
    bool start();
    /// True when the timer was running.
    bool stop();

private:
    const uint32_t interval;
    CQRVStompBoxGUIEditor& owner;
    uintptr_t timerId = 0;
};
