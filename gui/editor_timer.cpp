#include "gui/editor_timer.h"

#include <map>
#include <mutex>
#include <utility>

#include "gui/editor.h"

namespace {
/// Windows numbers the timers of each thread, and a host may give each editor a thread of its own.
using TimerKey = std::pair<DWORD, UINT_PTR>;
TimerKey keyOf(UINT_PTR timerId) { return {GetCurrentThreadId(), timerId}; }

VSTGUI::Mutex gTimerListMutex;
std::map<TimerKey, CQRVStompBoxGUIEditor*> gEditorTimerList;

CQRVStompBoxGUIEditor* findOwner(UINT_PTR timerId) {
    const std::lock_guard lock(gTimerListMutex);
    const auto found = gEditorTimerList.find(keyOf(timerId));
    return found == gEditorTimerList.end() ? nullptr : found->second;
}

void CALLBACK timerProc(HWND, UINT, UINT_PTR timerId, DWORD) noexcept {
    try {
        if (CQRVStompBoxGUIEditor* editor = findOwner(timerId)) editor->idle();
    } catch (...) {
        // Nothing can be unwound through Windows. The next tick tries again.
    }
}
}  // namespace

bool CEditorTimer::start() {
    if (timerId) return true;
    timerId = SetTimer(nullptr, 0, interval, timerProc);
    if (!timerId) return false;
    const std::lock_guard lock(gTimerListMutex);
    gEditorTimerList[keyOf(timerId)] = &owner;
    return true;
}

bool CEditorTimer::stop() {
    if (!timerId) return false;
    KillTimer(nullptr, std::exchange(timerId, 0));
    const std::lock_guard lock(gTimerListMutex);
    std::erase_if(gEditorTimerList, [&](const auto& entry) { return entry.second == &owner; });
    return true;
}
