/*
 * Carries control values, edit gestures and the view between the host and a plug-in's process. A
 * new value is stored, reported to the host and then passed to the plug-in's hook. Control indices
 * start at 1, also in the set of open gestures. The view is created on first use and kept when its
 * window goes.
 */
#include "platform/protools/effect_process.h"

const CPluginControl* CEffectProcess::findControl(int index) const {
    return index >= 1 && index <= countControls() ? controls[index - 1].get() : nullptr;
}

int32_t CEffectProcess::applyControlValue(int index, int32_t value) {
    if (!findControl(index)) return kErrorBadArgument;
    controls[index - 1]->value = value;
    // The value is stored by now, so a host that reads it back during this call gets the new one.
    setup.host.controlChanged(setup.host.context, index, value);
    controlValueChanged(index, value);
    return kNoError;
}

int CEffectProcess::getMasterBypassControl() const {
    for (int index = 1; index <= countControls(); ++index) {
        if (findControl(index)->describe().id == kMasterBypassId) return index;
    }
    return 0;
}

void CEffectProcess::setControlTouched(int index, bool touched) {
    // The edit lock refuses new gestures only. A release still gets through, so a gesture opened
    // before the lock can end.
    if (!findControl(index) || (touched && editLock)) return;
    // Both calls tell whether the set changed, so a repeated touch or release is not reported
    // again.
    const bool changed = touched ? touchedControls.insert(index).second : touchedControls.erase(index) > 0;
    if (changed) setup.host.controlTouched(setup.host.context, index, touched);
}

void CEffectProcess::moveView(const HostWindow* window) {
    // The old window is let go first, even when another one follows at once.
    if (hostWindow.handle) setHostWindow(nullptr);
    if (!window) return;
    if (!rootView) rootView = createPluginView();
    setHostWindow(window);
}

void CEffectProcess::drawView(const ViewRect& rect) {
    if (rootView) rootView->refresh(rect);
}

int32_t CEffectProcess::FicRegisterDirectMIDIClient(int level, DirectMidiClientRecord& record) const {
    return setup.host.registerMidiClient(setup.host.context, level, &record);
}

int32_t CEffectProcess::FicUnRegisterDirectMIDIClient(DirectMidiClient* client) const {
    return setup.host.unregisterMidiClient(setup.host.context, client);
}

int CEffectProcessAS::render(ChannelRecord* const* inputRecords, ChannelRecord* const* outputRecords) {
    // Both arrays need `channelCount()` entries, which is the type's number of outputs.
    inputs = {inputRecords, inputRecords + channelCount()};
    outputs = {outputRecords, outputRecords + channelCount()};
    renderingOffline = true;
    const int frames = renderAudioSuite();
    renderingOffline = false;
    return frames;
}
