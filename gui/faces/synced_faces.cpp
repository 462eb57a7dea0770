/*
 * Builds the faces of pedals that follow a tempo and turns the delay's state into display text and
 * lamp pictures. The base constructor adds the sync menu and tap button first; each derived
 * constructor then adds what its own pedal needs. WaveShapeFace snaps one knob to whole steps, and
 * the delay face takes both its text and its lamp from holdLook(), so the two agree.
 */
#include "gui/faces/synced_faces.h"

#include "diraru/modulation/auto_pan.h"
#include "diraru/modulation/tremolo.h"
#include "framework/par_relations.h"
#include "framework/text.h"

namespace {
using Delay = CQRVBPMParRelations;

constexpr int kImpact = 5;
constexpr int kWaveShapes = 5;
}  // namespace

TempoSyncedFace::TempoSyncedFace(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    // Tags count from 1, so with eight parameters the menu gets tag 7 and the button tag 8. A
    // pedal that doesn't end with these two parameters can't use this face.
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
    // Remembered so that normalizeControlValue can tell this knob from the others. There is room
    // for one such knob on a face: a second call would replace the tag.
    waveShapeTag = tag;
    addFilmstripKnob(tag, element, kBitmapWaveShapeKnob, kWaveShapes);
}

float WaveShapeFace::normalizeControlValue(const VSTGUI::CControl& control) const {
    if (control.getTag() != waveShapeTag) return TempoSyncedFace::normalizeControlValue(control);
    // Spreads the five steps evenly from 0 to 1: step 3 gives 3 / 4 = 0.75.
    return filmstripStep(control.getValue(), kWaveShapes) / (kWaveShapes - 1.0f);
}

CQRVAutoPanGUI::CQRVAutoPanGUI(const FaceContext& faceContext) : WaveShapeFace(faceContext) {
    addWaveShapeKnob(CQRVAutoPanDSP::kWaveShape, kAtKnob1);
    initControlValues();
}

CQRVTremoloGUI::CQRVTremoloGUI(const FaceContext& faceContext) : WaveShapeFace(faceContext) {
    addBigKnob(CQRVTremoloDSP::kTempo, kAtBigKnobLeft);
    addWaveShapeKnob(CQRVTremoloDSP::kWaveShape, kAtCentreKnob);
    addBigKnob(CQRVTremoloDSP::kDepth, kAtBigKnobRight);
}

ArchedFace::ArchedFace(const FaceContext& faceContext) : TempoSyncedFace(faceContext) {
    useArchedLayout();
    initControlValues();
}

// Apart from the tempo case, this reads the pedal's parameters and mode instead of the value
// passed in, so the pedal must already hold the new value.
void CQRVBPMDelayGUI::setParameter(int tag, float value) {
    switch (tag) {
        case kTagOnOff: showHoldMode(); break;
        case Delay::kStereo: display().setText(stereoText()); break;
        case Delay::kTempo:
            if (value == 1) display().setText("Room Effect Mode");
            break;
        case Delay::kDecay:
            // The plain lamp comes first, because showHoldMode() may then put a hold lamp over it.
            // The other way round, the hold lamp would be lost.
            if (parameter(Delay::kTap).value() == 0) showOnOffLamp();
            showHoldMode();
            showValue(Delay::kTap);  // Hold cancels tap mode.
            break;
    }
}

std::string CQRVBPMDelayGUI::stereoText() const {
    // Used when the mode is 0. The text gives the share of the favoured side: 30 reads as 70.0 %
    // Left and 70 as 70.0 % Right, while 47 to 53, both included, is the centre.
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

std::optional<CQRVBPMDelayGUI::HoldLook> CQRVBPMDelayGUI::holdLook() const {
    // The cast is unchecked, so this face must be created for a delay pedal.
    switch (static_cast<const Delay&>(dsp).getMode()) {
        case kModeBypassing: return HoldLook{"Decay: Hold (Bypassing)", kLampOff};
        case kModeSampling: return HoldLook{"Hold Mode: Sampling", kLampActive};
        case kModePlaying: return HoldLook{"Hold Mode: Playing", kLampTapTaken};
        default: return std::nullopt;
    }
}

void CQRVBPMDelayGUI::showHoldMode() {
    if (const auto look = holdLook()) display().setText(look->text);
    refresh();
}

void CQRVBPMDelayGUI::refresh() {
    // Without a hold mode the lamp keeps the picture it has.
    if (const auto look = holdLook()) setLamp(look->lamp);
}
