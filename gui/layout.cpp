#include "gui/layout.h"

#include <iterator>

namespace {
constexpr VSTGUI::CRect kEntries[] = {
    {12, 278},             // kAtFootswitch
    {4, 58},               // kAtKnob1
    {48, 58},              // kAtKnob2
    {92, 58},              // kAtKnob3
    {136, 58},             // kAtKnob4
    {48, 41},              // kAtUpperKnobLeft
    {92, 41},              // kAtUpperKnobRight
    {5, 40},               // kAtBigKnobLeft
    {66, 40},              // kAtBigKnobMiddle
    {117, 40},             // kAtBigKnobRight
    {70, 58},              // kAtCentreKnob
    {16, 126, 168, 143},   // kAtDisplay
    {16, 126, 120, 143},   // kAtDisplay2
    {16, 126, 120, 143},   // Spare
    {85, 259},             // kAtStatusLamp
    {119, 259},            // kAtSyncMenu
    {117, 2},              // Spare
    {119, 152},            // kAtPresetMenu
    {66, 152},             // kAtPresetFileMenu
    {13, 152},             // kAtOptionsMenu
    {13, 259},             // kAtTapButton
    {40, 152},             // kAtPresetModified
    {74, 98},              // kAtTwoWaySwitch
    {17, 33},              // kAtSliderBank
    {18, 0},               // kSliderSpacing
    {71, 62},              // kAtUltraLowSwitch
    {100, 62},             // kAtUltraHighSwitch
    {25, 231},             // kAtThreeWaySwitch
    {25, 231},             // kAtFourWaySwitch
    {31, 40},              // kAtSpeakerVolume
    {48, 95},              // kAtToneTypeSwitch
    {131, 42},             // kAtAmpTypeSwitch
    {6, 176},              // kAtAmpLamp
    {14, 188},             // kAtInputMeterLeft
    {21, 188},             // kAtInputMeterRight
    {158, 188},            // kAtOutputMeterLeft
    {165, 188},            // kAtOutputMeterRight
    {12, 259},             // kAtLearnButton
    {88, 30},              // kAtActivityLamp
    {119, 259},            // kAtRaiseButton
    {13, 259},             // kAtLowerButton
    {47, 37},              // kAtHarmonicSliders
    {51, 228},             // kAtFrequencySlider
    {13, 259},             // kAtOversamplingButton
    {42, 109, 90, 129},    // kAtNoteText
    {69, 30},              // kAtInTuneLamp
    {124, 30},             // kAtSharpLamp
    {10, 30},              // kAtFlatLamp
    {90, 112, 150, 126},   // kAtFrequencyText
    {18, 103, 43, 113},    // kAtFlatLabel
    {139, 103, 164, 113},  // kAtSharpLabel
    {17, 77},              // kAtDeviationRow
    {126, 127},            // kAtHiddenButton1
    {146, 127},            // kAtHiddenButton2
    {119, 52},             // kAtSpeakerMenu
};
static_assert(std::size(kEntries) == kAtSpeakerMenu + 1);
}  // namespace

VSTGUI::CRect CStompBoxLayout::getEntry(LayoutElement element) { return kEntries[element]; }
