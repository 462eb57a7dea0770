#include "gui/faces/synced_faces.h"

#include "framework/par_relations.h"
#include "framework/text.h"

namespace {
using Delay = CQRVBPMParRelations;

constexpr int kImpact = 5;
constexpr int kWaveShapes = 5;
}  // namespace

TempoSyncedFace::TempoSyncedFace(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    addSyncMenu(dsp.parameterCount() - 1);
    addTapButton(dsp.parameterCount());
}

CQRVChorusGUI::CQRVChorusGUI(const FaceContext& faceContext) : TempoSyncedFace(faceContext) { initControlValues(); }

CQRVChorusBassGUI::CQRVChorusBassGUI(const FaceContext& faceContext) : TempoSyncedFace(faceContext) {
    addSwitch(kImpact, kAcross, kAtThreeWaySwitch, kBitmapThreeWaySwitch, 3);
}

CQRVPhaserBassGUI::CQRVPhaserBassGUI(const FaceContext& faceContext) : TempoSyncedFace(faceContext) {
    addSwitch(kImpact, kAcross, kAtFourWaySwitch, kBitmapFourWaySwitch, 4);
}

void WaveShapeFace::addWaveShapeKnob(int tag, LayoutElement element) {
    waveShapeTag = tag;
    addFilmstripKnob(tag, element, kBitmapWaveShapeKnob, kWaveShapes);
}

float WaveShapeFace::normalizeControlValue(const VSTGUI::CControl& control) const {
    if (control.getTag() != waveShapeTag) return TempoSyncedFace::normalizeControlValue(control);
    return filmstripStep(control.getValue(), kWaveShapes) / (kWaveShapes - 1.0f);
}

CQRVAutoPanGUI::CQRVAutoPanGUI(const FaceContext& faceContext) : WaveShapeFace(faceContext) {
    addWaveShapeKnob(1, kAtKnob1);
    initControlValues();
}

CQRVTremoloGUI::CQRVTremoloGUI(const FaceContext& faceContext) : WaveShapeFace(faceContext) {
    addBigKnob(1, kAtBigKnobLeft);
    addWaveShapeKnob(2, kAtCentreKnob);
    addBigKnob(3, kAtBigKnobRight);
}

ArchedFace::ArchedFace(const FaceContext& faceContext) : TempoSyncedFace(faceContext) {
    useArchedLayout();
    initControlValues();
}

void CQRVBPMDelayGUI::setParameter(int tag, float value) {
    switch (tag) {
        case kTagOnOff: showHoldMode(); break;
        case Delay::kStereo: display().setText(stereoText()); break;
        case Delay::kTempo:
            if (value == 1) display().setText("Room Effect Mode");
            break;
        case Delay::kDecay:
            if (parameter(Delay::kTap).value() == 0) showOnOffLamp();
            showHoldMode();
            showValue(Delay::kTap);  // Hold cancels tap mode.
            break;
    }
}

std::string CQRVBPMDelayGUI::stereoText() const {
    constexpr float kCentreFrom = 47, kCentreTo = 53;
    const CParameter& stereo = parameter(Delay::kStereo);
    const float amount = stereo.value();
    if (parameter(Delay::kMode).value() != 0) {
        return amount > 0 ? formatText("Stereo: %.f %%", stereo.normalizedValue() * 100) : "Single Delay";
    }
    if (amount < kCentreFrom) return formatText("Balance: %.1f %% Left", 100 - amount);
    if (amount > kCentreTo) return formatText("Balance: %.1f %% Right", amount);
    return "Balance: Center";
}

void CQRVBPMDelayGUI::showHoldMode() {
    const auto show = [this](const char* text, LampPicture lamp) {
        display().setText(text);
        setLamp(lamp);
    };
    switch (static_cast<const Delay&>(dsp).getMode()) {
        case kModeNormal: break;
        case kModeBypassing: show("Decay: Hold (Bypassing)", kLampOff); break;
        case kModeSampling: show("Hold Mode: Sampling", kLampActive); break;
        case kModePlaying: show("Hold Mode: Playing", kLampTapTaken); break;
    }
}
