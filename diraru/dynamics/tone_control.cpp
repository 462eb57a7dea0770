/*
 * Defines the guitar and bass tone controls, which differ in their type names, presets and tone
 * stack. Both hand these to a common base that copies the stack and initialises itself. Each
 * update then passes the sample rate, the chosen circuit, the three pots and the volume on to the
 * stack, which does the filtering.
 */
#include "diraru/dynamics/tone_control.h"

#include "framework/units.h"

namespace {
// The order must match the Position enum, and presets list their values in the same order.
constexpr std::array<ParameterInfo, 5> parametersWith(std::span<const std::string_view> types) {
    return {linear("Volume", -40, 20, "dB", 0.5), percent("Bass"), percent("Mid"), percent("Treble"),
            list("Type", types)};
}

// The order must match the guitar models of the tone stack, because the choice is passed on as a
// number.
constexpr std::string_view kGuitarTypes[] = {"American Clean", "British Crunch", "British Classic", "Modern Higain",
                                             "American Higain"};
constexpr auto kGuitarParameters = parametersWith(kGuitarTypes);
constexpr PresetInfo kGuitarPresets[] = {
    {"Default", {0, 50, 50, 50, 4}},         //
    {"American Clean", {0, 15, 62, 55, 0}},  //
    {"British", {0, 8, 35, 100, 1}},         //
    {"British 2", {0, 30, 0, 78, 2}},        //
    {"Modern", {0, 54, 70, 95, 3}},          //
};
constexpr PedalInfo kGuitarPedal = {"K08", "Guitar Tone Control", kGuitarParameters, kGuitarPresets};

// Bound in the same way to the order of the bass models.
constexpr std::string_view kBassTypes[] = {"Classic", "Modern Tube", "British Tube", "American Tube"};
constexpr auto kBassParameters = parametersWith(kBassTypes);
constexpr PresetInfo kBassPresets[] = {
    {"Default", {0, 50, 50, 50, 3}},    //
    {"Vintage", {0, 100, 50, 0, 0}},    //
    {"Modern", {0, 75, 0, 100, 1}},     //
    {"American", {0, 70, 65, 100, 3}},  //
    {"British", {0, 78, 100, 74, 2}},   //
};
constexpr PedalInfo kBassPedal = {"K04", "Bass Tone Control", kBassParameters, kBassPresets};
}  // namespace

CQRVToneControlGuitarDSP::CQRVToneControlGuitarDSP(double initialSampleRate, int initialBlockSize)
    : ToneControl(kGuitarPedal, CGuitarToneStack(), initialSampleRate, initialBlockSize) {}

CQRVToneControlBassDSP::CQRVToneControlBassDSP(double initialSampleRate, int initialBlockSize)
    : ToneControl(kBassPedal, CBassToneStack(), initialSampleRate, initialBlockSize) {}

ToneControl::ToneControl(const PedalInfo& pedal, const CToneStack& toneStack, double initialSampleRate,
                         int initialBlockSize)
    : CQRVParRelations(pedal, initialSampleRate, initialBlockSize), stack(toneStack) {
    // Called here, once the stack exists, since virtual calls from the base's constructor would
    // not reach this class's update.
    initialise();
}

void ToneControl::update(bool reinit) {
    if (reinit) stack.clearState();
    stack.setSampleRate(sampleRate);
    stack.setModel(choice(kType));
    // Percentages become pot positions from 0 to 1.
    stack.setControls(value(kBass) / 100, value(kMid) / 100, value(kTreble) / 100);
    stack.setGain(dbToGain(value(kVolume)));
}
