#pragma once

#include "hosts/protools/editor_rtas.h"

/// Keeps the editor in a child window of the host's. Without an editor, whatever would reach it does nothing.
class CQRVEffectCustomUI : public IEffectCustomUI {
public:
    ViewRect getRect() override;
    void openWindow(void* parent) override;
    void closeWindow() override;
    void setWindowPosition(const ViewRect& rect) override;
    void idle() override;

protected:
    explicit CQRVEffectCustomUI(const CQRVEffectProcess& process);

    std::unique_ptr<CQRVStompBoxGUIEditorRTAS> editor;

private:
    static const VSTGUI::WindowClass& registerWindowClass();
    HWND createChildWindow(HWND parent);

    HWND childWindow = nullptr;
};

/// Passes what happens to the controls on to the editor.
class CQRVEffectCustomUISpecific : public CQRVEffectCustomUI {
public:
    void setParameter(int position, float normalized) override;
    void queueParameter(int position, float normalized) override;
    void enableDisplayUpdates() override;
    void disableDisplayUpdates() override;
    void requestEditorReopen() override;

protected:
    using CQRVEffectCustomUI::CQRVEffectCustomUI;
};

/// Creates the editor, which changes no parameter, and has it show presets.
class CQRVEffectCustomUIInit final : public CQRVEffectCustomUISpecific {
public:
    explicit CQRVEffectCustomUIInit(CQRVEffectProcess& process);

    void showCurrentPreset() override;
};
