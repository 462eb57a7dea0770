#include "gui/faces/knob_faces.h"

ThreeKnobFace::ThreeKnobFace(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    useThreeKnobLayout();
}

CQRVDistortionGUI::CQRVDistortionGUI(const FaceContext& faceContext) : ThreeKnobFace(faceContext) {
    initControlValues();
}

CQRVOctaverGUI::CQRVOctaverGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    addBigKnob(1, kAtBigKnobLeft);
    controls.remove(4);
}

CQRVPowerAmpGuitarGUI::CQRVPowerAmpGuitarGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    addBigKnob(1, kAtBigKnobLeft);
    addBigKnob(2, kAtBigKnobMiddle);
    addSwitch(3, kUpright, kAtAmpTypeSwitch, kBitmapFourWayVerticalSwitch, 4);
    controls.remove(4);
    addLamp(lampTag, cornerOf(kAtAmpLamp), kBitmapAmpLamp, 2).setValue(!dsp.bypass);
}

void CQRVPowerAmpGuitarGUI::setParameter(int tag, float) {
    if (tag == kTagOnOff) refresh();
}

void CQRVPowerAmpGuitarGUI::refresh() {
    controls.find(lampTag)->setValue(controls.find(kTagStatusLamp)->getValue() != 0);
}

CQRVBassPreampGUI::CQRVBassPreampGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    addBigKnob(1, kAtBigKnobLeft);
    addSwitch(2, kUpright, kAtUltraLowSwitch, kBitmapTwoWayVerticalSwitch, 2);
    addSwitch(3, kUpright, kAtUltraHighSwitch, kBitmapTwoWayVerticalSwitch, 2);
    addBigKnob(4, kAtBigKnobRight);
}

SpeakerSimulatorFace::SpeakerSimulatorFace(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    addBigKnob(kVolume, kAtSpeakerVolume);
    auto& cabinets = addMenu(kSpeakerType, kAtSpeakerMenu, kBitmapSpeakerMenu, VSTGUI::CQRVOptionMenu::kCheckStyle);
    const CParameter& type = parameter(kSpeakerType);
    for (int entry = 0; entry <= type.info.maxValue; ++entry) cabinets.addEntry(type.getValueText(false, true, entry));
    showValue(kSpeakerType);
    controls.remove(3);
    controls.remove(4);
}

void SpeakerSimulatorFace::setParameter(int tag, float) {
    if (tag == kSpeakerType) display().setText("Type: " + parameter(kSpeakerType).getValueText(false, true));
}
