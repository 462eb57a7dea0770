#pragma once

#include "framework/plug_in_interface.h"
#include "gui/change_queue.h"
#include "gui/editor_interface.h"
#include "gui/editor_timer.h"
#include "gui/faces/face.h"
#include "platform/toolkit/frame.h"

enum class FaceLifetime { kWhileOpen, kEditor };

/// Shows a pedal's face in a host's window, takes what the user does there to the plug-in, and shows what the host
/// does.
///
/// It belongs to the host's window thread, but for `post`, `show` and the two flags. Without a face, its operations do
/// nothing. A host's subclass overrides the hooks of PluginGUIEditor, and calls `close` in its destructor so that a
/// gesture under way still reaches `endEdit`.
class CQRVStompBoxGUIEditor : public VSTGUI::PluginGUIEditor,
                              public CQRVEditorInterface,
                              private VSTGUI::CControlListener {
public:
    ~CQRVStompBoxGUIEditor() override;

    static constexpr VSTGUI::CRect getRect() { return kFaceRect; }
    /// False when there is no face, or Windows refuses a window inside that one.
    bool open(void* window);
    void close();
    /// Shows what was posted, redraws, and has the face follow the pedal. Only on the thread of an open editor's
    /// window.
    void idle();
    /// Whether the editor is open, and on the calling thread. Any thread.
    bool isOpenOnThisThread() const { return windowThread == GetCurrentThreadId(); }

    void post(const EditorChange& change) override { changes.push(change); }
    void show(const EditorChange& change) override;

    /// Shows a change of the On-Off switch, a parameter or another control, in the controls and the display line.
    void setParameter(int tag, float value);
    void setDisplayText(std::string_view text);
    /// Sets every control from the pedal.
    void refreshControls(bool opening);
    void showCurrentPreset();
    /// Marks the factory preset that has the current values, if there is one.
    void showMatchingPreset(bool showName);

    /// The next idle tick builds the frame's content afresh.
    std::atomic<bool> reopenRequested = false;
    /// While false, `setParameter` leaves the display line alone.
    std::atomic<bool> displayUpdates = true;

protected:
    CQRVStompBoxGUIEditor(CQRVPlugInInterface& owner, ControlClasses classes, FaceLifetime lifetime);

    /// Whether a tag is that of the footswitch or of a parameter, and so means something to the host.
    bool isHostControl(int tag) const { return tag >= kTagOnOff && tag <= dsp.parameterCount(); }

private:
    static constexpr uint32_t kTickMilliseconds = 100, kQueueCapacity = 256;

    std::unique_ptr<CQRVStompBoxCtrlBaseSet> createPedalGui(int pedalId);
    void fillFrame();
    void redraw();
    void apply(const EditorChange& change);
    void applyPostedChanges();

    // In editor_events.cpp.
    void valueChanged(VSTGUI::CControl& control) override;
    void chooseOption(std::string_view title);
    void showAboutView();
    void closeAboutView();
    void showOnOff();
    void showParameter(int position, const CParameter& parameter);
    void showDivision(int division);
    bool inTapMode() const;
    /// "Tempo", or else "Rate"; 0 when the pedal has neither.
    int speedPosition() const;

    // In editor_presets.cpp.
    void buildPresetMenus();
    void markPreset(const CPreset& preset, bool showName);
    bool isSetTo(const CPreset& preset) const;
    void updatePresetModified();

    CQRVPlugInInterface& plugIn;
    CQRVDSPAlgInterface& dsp;
    const ControlClasses controlClasses;
    const FaceLifetime faceLifetime;
    const std::shared_ptr<const CQRVStompBoxGUIContainer> container = CQRVStompBoxGUIContainer::share();

    std::unique_ptr<CQRVStompBoxCtrlBaseSet> ctrlSet;
    void* systemWindow = nullptr;
    std::shared_ptr<VSTGUI::CFrame> frame;
    std::shared_ptr<VSTGUI::CControl> aboutView;
    std::shared_ptr<VSTGUI::CSplashScreen> aboutSplash;
    CEditorTimer timer{*this, kTickMilliseconds};

    std::atomic<DWORD> windowThread = 0;  ///< 0, which no thread has, while closed.
    ChangeQueue<EditorChange, kQueueCapacity> changes;
};
