/*
 * Shows what a tuner hears on texts, lamps and meters, and lets two buttons shift its reference
 * pitch. The constructor takes away the base set's four knobs and creates the tuner's own
 * controls, each under a tag from TunerTag. Every idle() call reads note, frequency and deviation
 * from the DSP and finds the controls again by those tags. In the other direction, setParameter()
 * turns button presses into changes of the reference parameter.
 */
#include "gui/faces/tuner_face.h"

#include "diraru/dynamics/auto_tuner.h"
#include "framework/text.h"
#include "gui/controls/tone_meter.h"

using namespace VSTGUI;

namespace {
// These twelve tags run on from kTagFirstTunerControl without gaps, so no other control on this
// face may use a tag in that range.
enum TunerTag {
    kTagNoteText = kTagFirstTunerControl,
    kTagFrequencyText,
    kTagFlatLabel,
    kTagSharpLabel,
    kTagFlatLamp,
    kTagSharpLamp,
    kTagInTuneLamp,
    kTagFlatMeter,
    kTagSharpMeter,
    kTagCentreLed,
    kTagRaise,
    kTagLower,
};

// Both are in the unit of the tuner's deviation. The full scale matches the texts "-25 c" and "+25
// c" in addTexts(), so change them together.
constexpr float kInTune = 1, kFullScale = 25;
constexpr int kScaleLeds = 12;
constexpr float kFallsAtOnce = 1;
}  // namespace

CQRVAutoTunerGUI::CQRVAutoTunerGUI(const FaceContext& faceContext) : CQRVStompBoxCtrlBaseSet(faceContext) {
    for (const int knob : {1, 2, 3, 4}) controls.remove(knob);
    addKickButton(kTagLower, kAtLowerButton, kBitmapLowerButton);
    addKickButton(kTagRaise, kAtRaiseButton, kBitmapRaiseButton);
    addTexts();
    addMeters();
}

void CQRVAutoTunerGUI::addTexts() {
    // One look is altered between the calls, so their order decides the style: the frequency keeps
    // the display's font, the two labels get the very small one, and the note gets the very big
    // one, centred.
    CTextEdit::Look look = displayLook(k3DIn | kShadowText);
    addText(kTagFrequencyText, kAtFrequencyText, look);
    look.font = kNormalFontVerySmall;
    addText(kTagFlatLabel, kAtFlatLabel, look).setText("-25 c");
    addText(kTagSharpLabel, kAtSharpLabel, look).setText("+25 c");
    look.font = kNormalFontVeryBig;
    look.align = kCenterText;
    addText(kTagNoteText, kAtNoteText, look);
}

void CQRVAutoTunerGUI::addMeters() {
    addMeter(kTagFlatLamp, cornerOf(kAtFlatLamp), kBitmapFlatLamp, 1, kVertical, kFallsAtOnce);
    addMeter(kTagSharpLamp, cornerOf(kAtSharpLamp), kBitmapSharpLamp, 1, kVertical, kFallsAtOnce);
    addMeter(kTagInTuneLamp, cornerOf(kAtInTuneLamp), kBitmapInTuneLamp, 1, kVertical, kFallsAtOnce);

    // The deviation row, from left to right. The sharp meter overlaps the centre by a pixel.
    CPoint corner = cornerOf(kAtDeviationRow);
    // The view is kept because its right edge, known once it is created, is where the next part of
    // the row begins. A picture of another width therefore shifts the parts after it.
    const CView& flatMeter =
        addMeter<CToneMeter>(kTagFlatMeter, corner, kBitmapDeviationMeter, kScaleLeds, kHorizontal, kFallsAtOnce);
    corner.x = flatMeter.getViewSize().right;
    const CView& centreLed = addMeter(kTagCentreLed, corner, kBitmapCentreLed, 1, kHorizontal, kFallsAtOnce);
    corner.x = centreLed.getViewSize().right - 1;
    addMeter(kTagSharpMeter, corner, kBitmapDeviationMeter, kScaleLeds, kHorizontal, kFallsAtOnce);
}

void CQRVAutoTunerGUI::idle() {
    const auto& tuner = static_cast<const CQRVAutoTunerDSP&>(dsp);
    const bool on = !tuner.bypass;
    // Read once, so that the test for zero and the printed number use the same reading.
    const float frequency = tuner.frequency;
    // While the pedal is bypassed the note is empty, which clears the text and also puts out the
    // lights below.
    const std::string note = on ? tuner.getNoteName() : "";
    showText(kTagNoteText, note);
    showText(kTagFrequencyText, on && frequency != 0 ? formatText(" %2.2f Hz", frequency) : "");
    // Without a note there is nothing to be in tune with: silence must not light the green lamp.
    showDeviation(note.empty() ? std::nullopt : std::optional(tuner.deviation.load()));
}

void CQRVAutoTunerGUI::showText(int tag, std::string_view text) { controls.find<CTextEdit>(tag)->setText(text); }

void CQRVAutoTunerGUI::showDeviation(std::optional<float> deviation) {
    // A missing deviation counts as 0 here, which would pass for perfectly in tune; inTune
    // therefore also asks whether there is a deviation at all.
    const float amount = deviation.value_or(0);
    // The limits themselves count as in tune. A deviation of 10 lights the sharp lamp and sets the
    // sharp meter to 10 / 25 = 0.4; one of -0.5 lights the in-tune lamp and the centre LED.
    const bool sharp = amount > kInTune, flat = amount < -kInTune, inTune = deviation && !sharp && !flat;
    controls.find(kTagFlatMeter)->setValue(flat ? -amount / kFullScale : 0);
    controls.find(kTagSharpMeter)->setValue(sharp ? amount / kFullScale : 0);
    controls.find(kTagFlatLamp)->setValue(flat);
    controls.find(kTagSharpLamp)->setValue(sharp);
    controls.find(kTagInTuneLamp)->setValue(inTune);
    controls.find(kTagCentreLed)->setValue(inTune);
}

void CQRVAutoTunerGUI::setParameter(int tag, float value) {
    CParameter& reference = *dsp.findParameter(CQRVAutoTunerDSP::kA4);
    // A click arrives as a 1 for the press and a 0 for the release.
    if (tag == kTagRaise && value == 1) reference.setValue(reference.value() + 1);
    if (tag == kTagLower && value == 1) reference.setValue(reference.value() - 1);
    // Runs for every tag, so the display shows the reference pitch after a release too.
    display().setText(reference.getValueText(true, true));
}
