// What the editor does when the user works a control, and how it shows a change in the controls and the display line.

#include "framework/tempo_sync.h"
#include "framework/text.h"
#include "framework/windows/web_pages.h"
#include "gui/controls/about_view.h"
#include "gui/editor.h"

using namespace VSTGUI;

namespace {
constexpr CPoint kAboutTextOffset = {0, 70};
}

// The host may close the editor, or delete it, inside any call that reaches it. The control outlives that, and is no
// longer attached.
void CQRVStompBoxGUIEditor::valueChanged(CControl& control) {
    const int tag = control.getTag();
    float value = control.getValue();
    if (tag == kTagOnOff) {
        // Only the value 1 toggles, turning 0 into 1 and 1 into 0; the switch going back to 0
        // sends nothing to the plug-in.
        if (value == 1) plugIn.setParameterAutomated(kOnOff, 1 - plugIn.getParameter(kOnOff));
    } else if (isHostControl(tag)) {
        value = ctrlSet->normalizeControlValue(control);
        plugIn.setParameterAutomated(tag, value);
    } else if (tag == kTagPresetMenu) {
        // The separators in the menu are left out of the count, so that they do not shift the
        // preset numbers.
        plugIn.selectPreset(ctrlSet->menu(tag).getCurrentIndex(false));
        if (control.isAttached()) plugIn.updateDisplay();
    } else if (tag == kTagOptionsMenu) {
        if (const CMenuItem* option = ctrlSet->menu(tag).getCurrent()) chooseOption(option->title);
    } else if (tag == kTagAboutSplash && value == 0) {
        closeAboutView();
    }
    if (!control.isAttached()) return;

    if (tag != kTagPresetModified) updatePresetModified();
    setParameter(tag, value);
}

// Options are told apart by their titles, not their places, so entries can be reordered freely. A
// title must be the same constant here and where the menu is built; an unknown one does nothing.
void CQRVStompBoxGUIEditor::chooseOption(std::string_view title) {
    if (title == kHelpTitle) {
        plugIn.openHelp();
    } else if (title == kUpdatesTitle) {
        openUpdatePage();
    } else if (title == kWebSiteTitle) {
        openWebSite();
    } else if (title == kAboutTitle) {
        showAboutView();
    }
}

void CQRVStompBoxGUIEditor::showAboutView() {
    // The picture is decoded on each showing, because the shared store skips ids from
    // kBitmapBackgrounds on.
    const auto view =
        std::make_shared<CAboutView>(kFaceRect, std::make_shared<CBitmap>(kBitmapAbout), kAboutTextOffset);
    view->setTexts("1. 0. 6", "Quorvane Diraru");
    view->setFont(kNormalFontSmall);
    view->setFontColor(kBlackCColor);
    aboutView = view;
    // The editor is the listener, so the splash screen's change to 0 arrives in valueChanged under
    // this tag and leads to closeAboutView.
    aboutSplash =
        std::make_shared<CSplashScreen>(kFaceRect, static_cast<CControlListener*>(this), kTagAboutSplash, view);
    frame->addView(aboutSplash);
    aboutSplash->splash();
}

// Both are still answering the click, and so are kept until the next about box replaces them.
void CQRVStompBoxGUIEditor::closeAboutView() {
    frame->removeView(*aboutView);
    frame->removeView(*aboutSplash);
}

// The pedal must have the new value before this is called: the texts and lamps are read from it,
// and `value` goes just to the control set.
void CQRVStompBoxGUIEditor::setParameter(int tag, float value) {
    if (!ctrlSet) return;
    const std::string previousText = ctrlSet->display().getText();
    if (tag == kTagOnOff) {
        showOnOff();
    } else if (const CParameter* parameter = dsp.findParameter(tag)) {
        showParameter(tag, *parameter);
    }
    ctrlSet->setParameter(tag, value);
    // The steps above may have written to the display line, so the old text is put back rather
    // than each of them being held off.
    if (!displayUpdates) setDisplayText(previousText);
}

void CQRVStompBoxGUIEditor::setDisplayText(std::string_view text) {
    if (ctrlSet) ctrlSet->display().setText(text);
}

// Outside tap mode this shows the bypass state. In tap mode, tap state 0 asks for another press,
// and any other state shows the speed, provided the pedal has such a parameter.
void CQRVStompBoxGUIEditor::showOnOff() {
    if (!inTapMode()) {
        setDisplayText(dsp.bypass ? "Effect Off" : "Effect On");
        ctrlSet->showOnOffLamp();
    } else if (dsp.getTapState() == 0) {
        setDisplayText("Press On-Off again");
        ctrlSet->setLamp(kLampTapTaken);
    } else if (const CParameter* speed = dsp.findParameter(speedPosition())) {
        setDisplayText("(Tap) " + speed->getValueText(true, true));
        ctrlSet->showValue(speedPosition());
        ctrlSet->setLamp(kLampTapArmed);
    }
}

void CQRVStompBoxGUIEditor::showParameter(int position, const CParameter& parameter) {
    ctrlSet->showValue(position);
    // The sync parameter writes its own display line, so the general text below must not follow
    // it.
    if (parameter.getName() == kSyncName) return showDivision(static_cast<int>(parameter.value()));

    setDisplayText(parameter.getValueText(true, true));
    if (parameter.getName() != kTapName) return;
    if (inTapMode()) {
        ctrlSet->setLamp(kLampTapArmed);
    } else {
        // Leaving tap mode gives the footswitch its on-off meaning back: the lamp and the text
        // show the bypass state, and the switch itself is put to 0.
        showOnOff();
        ctrlSet->setParameter(kTagOnOff, 0);
    }
}

void CQRVStompBoxGUIEditor::showDivision(int division) {
    if (division != kSyncOff) {
        const float tempo = static_cast<float>(dsp.getTempo());
        // At a host tempo of 120 and a multiplier of 1.5 this reads "Host: 120.00 FX: 180.00 BPM".
        return setDisplayText(formatText("Host: %.2f FX: %.2f BPM", tempo, tempo * syncMultiplier(division)));
    }
    // With sync off the line shows the pedal's speed parameter instead, and the controls are set
    // from the pedal again.
    if (const CParameter* speed = dsp.findParameter(speedPosition())) setDisplayText(speed->getValueText(true, true));
    refreshControls(false);
}

bool CQRVStompBoxGUIEditor::inTapMode() const {
    const CParameter* tap = dsp.findParameterByName(kTapName);
    return tap && tap->value() == 1;
}

// The rate is looked up only when there is no tempo. A pedal with neither leaves 0, so callers
// must check what findParameter returns for it.
int CQRVStompBoxGUIEditor::speedPosition() const {
    int position = 0;
    if (!dsp.findParameterByName(kTempoName, &position)) dsp.findParameterByName(kRateName, &position);
    return position;
}
