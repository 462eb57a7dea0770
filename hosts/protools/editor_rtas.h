#pragma once

#include "gui/editor.h"
#include "hosts/protools/effect_process.h"

/// The editor with Pro Tools' use of the modifier keys, and a face that lasts as long as the editor does.
class CQRVStompBoxGUIEditorRTAS final : public CQRVStompBoxGUIEditor {
public:
    explicit CQRVStompBoxGUIEditorRTAS(CQRVEffectProcess& owner)
        : CQRVStompBoxGUIEditor(owner, ControlClasses::kEX, FaceLifetime::kEditor), process(owner) {}
    ~CQRVStompBoxGUIEditorRTAS() override { close(); }

    /// How far below the top of the host's window the editor belongs.
    int getHostViewOffset() const { return -process.getVerticalOffset(); }

private:
    void beginEdit(int tag) override {
        if (isHostControl(tag)) process.beginEdit(tag);
    }
    void endEdit(int tag) override {
        if (isHostControl(tag)) process.endEdit(tag);
    }
    void doIdleStuff() override { process.yieldToHost(); }

    bool passesClickToHost() override {
        return process.isKeyDown(kKeyCommand) && process.isKeyDown(kKeyOption) && process.isKeyDown(kKeyControl);
    }

    CQRVEffectProcess& process;
};
