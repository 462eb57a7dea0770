// The preset menus, and how the editor shows which preset the controls are set to.

#include <cmath>

#include "framework/text.h"
#include "gui/editor.h"

using namespace VSTGUI;

namespace {
constexpr int kDeleteEntry = 2;
constexpr int kComparedDecimals = 4;
/// What a normalised value may lose on its way through a host.
constexpr float kHostPrecision = 1e-6f;
}  // namespace

// Keeps the order of the DSP's list, because a preset's index in the menu serves as its place in
// that list. The separator stands for no preset, so it must stay out of that count.
void CQRVStompBoxGUIEditor::buildPresetMenus() {
    CQRVOptionMenu& presets = ctrlSet->menu(kTagPresetMenu);
    CQRVOptionMenu& deletable = ctrlSet->menu(kTagDeleteMenu);
    presets.removeAllEntry();
    deletable.removeAllEntry();
    for (const CPreset& preset : dsp.getPresets()) {
        if (!preset.factory) {
            // `deletable` is still empty at the first user preset, so the separator goes in once,
            // just above it.
            if (deletable.getNbEntries() == 0) presets.addSeparator();
            deletable.addItem({preset.name, CMenuItem::kDisabled});
        }
        presets.addItem({preset.name});
    }
    markPreset(dsp.currentPreset(), false);

    CQRVOptionMenu& file = ctrlSet->menu(kTagPresetFileMenu);
    // Takes out the entry of the last build, or a rebuild would append a second Delete. Save and
    // Save As... hold 0 and 1.
    file.removeEntry(kDeleteEntry);
    file.addItem(deletable.getNbEntries() > 0 ? CMenuItem{"Delete", 0, deletable.shared_from_this()}
                                              : CMenuItem{"Delete", CMenuItem::kDisabled});
}

// By its place rather than its name, which a user preset may share with another.
void CQRVStompBoxGUIEditor::markPreset(const CPreset& preset, bool showName) {
    // Subtracting addresses gives the place, 2 for the third preset, so `preset` must be an
    // element of the DSP's own list and not a copy.
    ctrlSet->menu(kTagPresetMenu).setCurrent(static_cast<int>(&preset - dsp.getPresets().data()), false);
    if (showName) setDisplayText("Preset: " + preset.name);
}

void CQRVStompBoxGUIEditor::showCurrentPreset() {
    if (!ctrlSet) return;
    refreshControls(false);
    markPreset(dsp.currentPreset(), true);
}

void CQRVStompBoxGUIEditor::showMatchingPreset(bool showName) {
    if (!ctrlSet) return;
    const auto presets = dsp.getPresets();
    const auto match =
        std::ranges::find_if(presets, [this](const CPreset& one) { return one.factory && isSetTo(one); });
    if (match != presets.end()) markPreset(*match, showName);
}

// Compares normalised values, because few real ones come back unchanged from a trip through the host.
bool CQRVStompBoxGUIEditor::isSetTo(const CPreset& preset) const {
    if (std::ssize(preset.values) != dsp.parameterCount()) return false;
    for (int position = 1; const float real : preset.values) {
        const float difference = plugIn.getParameter(position) - dsp.findParameter(position)->normalize(real);
        // Negated so that NaN counts as a difference. 0.5 against 0.5000005 passes, but 0.5
        // against 0.50001 does not.
        if (!(std::abs(difference) <= kHostPrecision)) return false;
        ++position;
    }
    return true;
}

void CQRVStompBoxGUIEditor::updatePresetModified() {
    const CPreset* chosen = dsp.findPreset(ctrlSet->menu(kTagPresetMenu).getCurrentIndex(false));
    std::vector<float> presetValues = chosen ? chosen->values : std::vector<float>();
    std::vector<float> currentValues = plugIn.getCurrentValues();
    roundValues(presetValues, kComparedDecimals);
    roundValues(currentValues, kComparedDecimals);

    const auto button = ctrlSet->controls.find(kTagPresetModified);
    // Rounding alone can part close neighbours: 0.1234499 becomes 0.1234 and 0.1234501 becomes
    // 0.1235. For a parameter from 0 to 1, `isSetTo` still takes them as equal.
    if (presetValues == currentValues || (chosen && isSetTo(*chosen))) {
        frame->removeView(*button);
        button->setValue(0);
    } else {
        frame->addView(button);
    }
}

void CQRVStompBoxGUIEditor::refreshControls(bool opening) {
    if (!ctrlSet) return;
    for (int position = 1; position <= dsp.parameterCount(); ++position) ctrlSet->showValue(position);
    ctrlSet->showOnOffLamp();
    // Must follow the on-off lamp, since both write the status lamp. The face's own refresh comes
    // last because it may copy that lamp.
    if (opening && inTapMode()) ctrlSet->setLamp(kLampTapArmed);
    ctrlSet->refresh();
}
