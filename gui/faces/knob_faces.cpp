/*
 * Builds the faces of pedals that differ from the standard one mainly in their knobs, switches and
 * menus. Each constructor runs after the base has placed its four small knobs, and swaps or
 * removes them by tag. Two faces also react to changes: the power amp lights a lamp of its own,
 * and the speaker simulator writes the chosen type to the display.
 */
#include "gui/faces/knob_faces.h"

#include "diraru/drive/bass_preamp.h"
#include "diraru/drive/guitar_speaker.h"
#include "diraru/drive/power_amp.h"

namespace {
constexpr int kSpeakerType = CQRVSpeakerSimulatorGuitarDSP::kSpeakerType;
}

ThreeKnobFace::ThreeKnobFace(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    useThreeKnobLayout();
}

CQRVDistortionGUI::CQRVDistortionGUI(const FaceContext& faceContext) : ThreeKnobFace(faceContext) {
    // Runs after `ThreeKnobFace` has put its knobs in place, so that these receive the defaults.
    initControlValues();
}

CQRVOctaverGUI::CQRVOctaverGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    addBigKnob(1, kAtBigKnobLeft);
    controls.remove(4);
}

CQRVPowerAmpGuitarGUI::CQRVPowerAmpGuitarGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    using enum CQRVPowerAmpGuitarDSP::Position;
    addBigKnob(kVolume, kAtBigKnobLeft);
    addBigKnob(kPresence, kAtBigKnobMiddle);
    addSwitch(kType, kUpright, kAtAmpTypeSwitch, kBitmapFourWayVerticalSwitch, 4);
    controls.remove(4);
    // Read from the pedal, because the base constructor adds the status lamp without setting it.
    addLamp(lampTag, cornerOf(kAtAmpLamp), kBitmapAmpLamp, 2).setValue(!dsp.bypass);
}

void CQRVPowerAmpGuitarGUI::setParameter(int tag, float) {
    if (tag == kTagOnOff) refresh();
}

void CQRVPowerAmpGuitarGUI::refresh() {
    // Copies the status lamp, which must therefore be set first. Any picture but `kLampOff` lights
    // this one: `kLampOn` is 1 / 9, hence 1.
    controls.find(lampTag)->setValue(controls.find(kTagStatusLamp)->getValue() != 0);
}

CQRVBassPreampGUI::CQRVBassPreampGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    using enum CQRVBassPreampDSP::Position;
    addBigKnob(kGain, kAtBigKnobLeft);
    addSwitch(kUltraLow, kUpright, kAtUltraLowSwitch, kBitmapTwoWayVerticalSwitch, 2);
    addSwitch(kUltraHigh, kUpright, kAtUltraHighSwitch, kBitmapTwoWayVerticalSwitch, 2);
    addBigKnob(kOutput, kAtBigKnobRight);
}

SpeakerSimulatorFace::SpeakerSimulatorFace(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    addBigKnob(CQRVSpeakerSimulatorGuitarDSP::kVolume, kAtSpeakerVolume);
    auto& cabinets = addMenu(kSpeakerType, kAtSpeakerMenu, kBitmapSpeakerMenu, VSTGUI::CQRVOptionMenu::kCheckStyle);
    const CParameter& type = parameter(kSpeakerType);
    // One entry for each value from 0 to the maximum, so that index and value agree; a maximum of
    // 3 gives four entries. They must exist before `showValue` selects one.
    for (int entry = 0; entry <= type.info.maxValue; ++entry) cabinets.addEntry(type.getValueText(false, true, entry));
    showValue(kSpeakerType);
    controls.remove(3);
    controls.remove(4);
}

void SpeakerSimulatorFace::setParameter(int tag, float) {
    if (tag == kSpeakerType) display().setText("Type: " + parameter(kSpeakerType).getValueText(false, true));
}
