#pragma once

#include "gui/editor.h"
#include "hosts/vst/omni_plug_in.h"

/// The editor as a VST host drives it: the toolkit's plain controls, on a face that is made anew at each opening.
class CQRVStompBoxGUIEditorVST final : public CQRVStompBoxGUIEditor, public AEffEditor {
public:
    explicit CQRVStompBoxGUIEditorVST(CQRVOmniPlugIn& owner)
        : CQRVStompBoxGUIEditor(owner, ControlClasses::kPlain, FaceLifetime::kWhileOpen), effect(owner) {}
    ~CQRVStompBoxGUIEditorVST() override { close(); }

    bool getRect(ERect** result) override {
        *result = &rect;
        return true;
    }
    bool open(void* window) override { return CQRVStompBoxGUIEditor::open(window); }
    void close() override { CQRVStompBoxGUIEditor::close(); }
    void idle() override { CQRVStompBoxGUIEditor::idle(); }

    bool setKnobMode(int mode) override {
        if (mode < VSTGUI::kCircularMode || mode > VSTGUI::kLinearMode) return false;
        knobMode = static_cast<VSTGUI::CKnobMode>(mode);
        return true;
    }

private:
    void beginEdit(int tag) override {
        if (isHostControl(tag)) effect.beginEdit(tag);
    }
    void endEdit(int tag) override {
        if (isHostControl(tag)) effect.endEdit(tag);
    }

    AudioEffectX& effect;
    ERect rect = {kFaceRect.top, kFaceRect.left, kFaceRect.bottom, kFaceRect.right};
};
