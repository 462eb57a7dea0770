/*
 * Describes a bass cabinet as data: lists of filter sections for three microphone positions and
 * two for the horn, combined into six models. CBassCabinetFilter hands the models to
 * CCabinetFilter, which designs and runs the sections, and the simulator class adds the pedal's
 * parameters and presets. The order of the models ties the tables together, as the enum, the names
 * and the presets all refer to a model by its index.
 */
#include "diraru/drive/bass_speaker.h"

namespace {
using namespace cabinet;

// The dip at 54500 Hz folds down to 10400 Hz at 44.1 kHz and to 6500 Hz at 48 kHz, and is part of the sound there.
constexpr CabinetSection kOnAxis[] = {
    highpass(60),        lowpass(4700),       highpass(70),        lowpass(5300),       peak(-3, 240, 2),
    peak(-9, 460, 14),   peak(-8, 630, 9),    peak(-8, 800, 12),   peak(-9, 1000, 9),   peak(-4, 1500, 8),
    peak(-9, 2200, 25),  peak(-13, 3220, 23), peak(-9.5, 3800, 6), peak(5.5, 4600, 14), peak(-8, 54500, 34),
    peak(-32, 6800, 32), peak(-16, 8500, 14), peak(-11, 6100, 54), peak(-8, 11500, 5),  peak(3, 2500, 13),
};
// Like the other two speaker voicings, this one has 20 sections, all that CCabinetFilter has room
// for. Another section needs a larger kSpeakerSections.
constexpr CabinetSection kOffAxis[] = {
    highpass(60),        lowpass(4500),       highpass(50),        lowpass(4600),         peak(-2.5, 240, 2),
    peak(-7.5, 460, 12), peak(-7, 630, 3),    peak(-5, 1000, 12),  peak(-8, 1550, 6),     peak(-8, 1900, 18),
    peak(3, 2150, 23),   peak(-11, 2400, 25), peak(-23, 3000, 26), peak(-11.5, 3600, 14), peak(-19, 4400, 44),
    peak(-18, 4800, 82), peak(-27, 5700, 14), peak(-16, 7500, 13), peak(-18, 8500, 55),   peak(-10, 11500, 13),
};
constexpr CabinetSection kFar[] = {
    highpass(60),        lowpass(4500),       highpass(50),          lowpass(4900),       peak(-5.5, 80, 9),
    peak(-5.5, 300, 2),  peak(-7, 460, 18),   peak(-4, 660, 9),      peak(-10, 1050, 19), peak(-5, 1570, 10),
    peak(-18, 2200, 25), peak(-14, 3200, 26), peak(-15.5, 4100, 14), peak(-31, 5700, 38), peak(-24, 7300, 26),
    peak(-6, 2600, 11),  peak(-17, 8600, 43), peak(-9, 11300, 25),   peak(-7, 3500, 28),  peak(-8, 840, 15),
};
// Serves both the on-axis and the off-axis models. The two horn voicings have 11 sections each,
// which fills kHornSections.
constexpr CabinetSection kNearHorn[] = {
    highpass(1700),       lowpass(10000),       highpass(1600),       peak(4, 1500, 5),
    peak(-6.5, 2550, 7),  peak(-7, 3150, 18),   peak(-9, 7000, 3),    peak(-18, 10300, 55),
    peak(-10, 12100, 15), peak(-15, 15500, 13), peak(-14, 18000, 14),
};
constexpr CabinetSection kFarHorn[] = {
    highpass(1500),     lowpass(10000),      highpass(1600),       peak(6, 2000, 15),
    peak(-13, 2500, 8), peak(-9, 3350, 13),  peak(-4, 8500, 9),    peak(-3.5, 6200, 11),
    peak(-7, 13500, 9), peak(-5, 11000, 13), peak(-14, 16300, 44),
};

// Has to stay in the order of BassCabinetModel: the horn version follows its plain one, so
// k210OffAxisHorn, which is 3, finds kOffAxis with kNearHorn.
constexpr CabinetModel kModels[] = {
    {1, kOnAxis},  {1, kOnAxis, kNearHorn},   //
    {1, kOffAxis}, {1, kOffAxis, kNearHorn},  //
    {1, kFar},     {1, kFar, kFarHorn},
};
constexpr std::string_view kModelNames[] = {
    "210 On Axis", "210 On Axis + Horn", "210 Off Axis", "210 Off Axis + Horn", "210 Far", "210 Far + Horn",
};
// Catches a missing name or model, but not two entries in the wrong order.
static_assert(std::size(kModelNames) == std::size(kModels));

constexpr ParameterInfo kParameters[] = {kCabinetVolume, list("Speaker Type", kModelNames)};
// The values follow kParameters: the volume, then the model. "Default" equals "Off Axis", though
// the filter itself starts on the first model, on axis.
constexpr PresetInfo kPresets[] = {
    {"Default", {0, k210OffAxis}},         //
    {"On Axis", {0, k210OnAxis}},          //
    {"On Axis H", {0, k210OnAxisHorn}},    //
    {"Off Axis", {0, k210OffAxis}},        //
    {"Off Axis H", {0, k210OffAxisHorn}},  //
    {"Far", {0, k210Far}},                 //
    {"Far H", {0, k210FarHorn}},           //
};
constexpr PedalInfo kPedal = {"K05", "Bass Speaker Simulator", kParameters, kPresets};
}  // namespace

// The base class keeps a span and a pointer into kModels rather than a copy, so the table has to
// outlive the filter, as a namespace-scope constant does.
CBassCabinetFilter::CBassCabinetFilter() : CCabinetFilter(kModels) {}

CQRVSpeakerSimulatorBassDSP::CQRVSpeakerSimulatorBassDSP(double initialSampleRate, int initialBlockSize)
    : CSpeakerSimulator(kPedal, initialSampleRate, initialBlockSize) {}
