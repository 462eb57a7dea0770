// The editor's life: opening, closing, the idle tick and the changes that come from the host.

#include "gui/editor.h"

#include <utility>

using namespace VSTGUI;

namespace {
// Hidden controls are still in the control set and get values like the others; they are just not
// added to the frame.
bool isHidden(int tag) { return tag == kTagDisplay2 || tag == kTagHiddenButton1 || tag == kTagHiddenButton2; }
}  // namespace

CQRVStompBoxGUIEditor::CQRVStompBoxGUIEditor(CQRVPlugInInterface& owner, ControlClasses classes, FaceLifetime lifetime)
    : plugIn(owner), dsp(*owner.dsp), controlClasses(classes), faceLifetime(lifetime) {
    // A face of this lifetime is made once and survives closing and reopening; the other kind is
    // made in open and dropped in close.
    if (faceLifetime == FaceLifetime::kEditor) ctrlSet = createPedalGui(plugIn.pedalId);
}

CQRVStompBoxGUIEditor::~CQRVStompBoxGUIEditor() { close(); }

std::unique_ptr<CQRVStompBoxCtrlBaseSet> CQRVStompBoxGUIEditor::createPedalGui(int pedalId) {
    CQRVDSPAlgInterface* pedal = plugIn.findAlg(pedalId);
    return pedal ? createFace({*pedal, this, *container, pedalId, controlClasses}) : nullptr;
}

// A requested reopen in the same window keeps the frame and replaces its content. Any other call
// closes first and so gets a new frame. Reading the request also clears it, so that one request
// gives one rebuild.
bool CQRVStompBoxGUIEditor::open(void* window) {
    // A host that opens twice, without closing, wants the face in the second window.
    if (!reopenRequested.exchange(false) || window != systemWindow) close();
    systemWindow = window;
    if (frame) frame->removeAll();
    if (faceLifetime == FaceLifetime::kWhileOpen) ctrlSet = createPedalGui(plugIn.pedalId);
    if (!ctrlSet) return false;
    if (!frame) frame = CFrame::create(kFaceRect, window, *this);
    if (!frame) return false;

    changes.drain([](const EditorChange&) {});  // Old news: everything is about to be read from the pedal.
    fillFrame();
    buildPresetMenus();
    setDisplayText("Welcome to Quorvane " + dsp.getName(true) + "!");
    refreshControls(true);
    showMatchingPreset(false);
    updatePresetModified();
    // On a first open, idle returns at once and show just queues its change until this is set, so
    // neither meets a half-built face.
    windowThread = GetCurrentThreadId();
    redraw();
    timer.start();
    return true;
}

void CQRVStompBoxGUIEditor::fillFrame() {
    frame->setBackground(ctrlSet->background);
    for (const auto& [tag, control] : ctrlSet->controls) {
        if (!isHidden(tag)) frame->addView(control);
        if (const CParameter* parameter = dsp.findParameter(tag)) {
            // The value the pedal has while the face is being filled becomes the control's
            // default.
            control->setDefaultValue(parameter->normalizedValue());
        }
    }
}

void CQRVStompBoxGUIEditor::close() {
    // Cleared first, so that a call of idle or show made by the host during the closing finds the
    // editor closed and leaves the controls alone.
    windowThread = 0;
    timer.stop();
    if (faceLifetime == FaceLifetime::kWhileOpen) ctrlSet.reset();
    // Last, because ending a gesture calls the host.
    if (const std::shared_ptr<CFrame> closing = std::exchange(frame, nullptr)) closing->close();
}

void CQRVStompBoxGUIEditor::idle() {
    if (!isOpenOnThisThread()) return;
    applyPostedChanges();
    redraw();
    // Reopening can leave the editor without a face, which is why ctrlSet is tested afterwards.
    if (reopenRequested) open(systemWindow);
    if (ctrlSet) ctrlSet->idle();
}

void CQRVStompBoxGUIEditor::redraw() {
    if (frame) frame->idle();
}

void CQRVStompBoxGUIEditor::show(const EditorChange& change) {
    post(change);  // Behind what other threads have posted, which must not overwrite it later.
    if (!isOpenOnThisThread()) return;
    applyPostedChanges();
    redraw();
}

void CQRVStompBoxGUIEditor::applyPostedChanges() {
    bool changed = false;
    const bool complete = changes.drain([&](const EditorChange& change) {
        apply(change);
        changed = true;
    });
    // After a loss the queue no longer tells the whole story, so everything is read from the
    // pedal. If 300 changes arrive between two ticks, the queue takes 256 and drops 44, and drain
    // returns false.
    if (!complete) {
        refreshControls(true);
        showMatchingPreset(false);
    }
    // Done once for the whole batch rather than for each change.
    if (changed) updatePresetModified();
}

void CQRVStompBoxGUIEditor::apply(const EditorChange& change) {
    switch (change.kind) {
        case EditorChange::kParameter: setParameter(change.position, change.value); break;
        case EditorChange::kStatus:
            // A status without a text leaves the display line as it was.
            if (const std::string text = dsp.getStatusText(change.position); !text.empty()) setDisplayText(text);
            break;
        case EditorChange::kPreset: showCurrentPreset(); break;
        case EditorChange::kProgram: showMatchingPreset(true); break;
    }
}
