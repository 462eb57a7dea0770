/*
 * Holds the data of the guitar speaker simulator: one list of filter sections for each pairing of
 * a speaker and a microphone position, and the tables that make them selectable. The chosen
 * "Speaker Type" is an index into `kModels`, which leads to a section list, and
 * `CGuitarCabinetFilter` hands that array to the general cabinet filter. The processing itself is
 * inherited, so a change of sound here is a change of numbers. The enumeration, the models and the
 * names must all keep one order.
 */
#include "diraru/drive/guitar_speaker.h"

namespace {
using namespace cabinet;

// The first argument of `peak` is signed, so most entries here are dips. The two at 8400 differ in
// their other numbers and both count; neither is a stray copy.
constexpr CabinetSection kCombo8NearSections[] = {
    highpass(300),       peak(10, 160, 8),    peak(-4.1, 405, 4), peak(-4, 1000, 2), peak(-20, 1650, 50),
    peak(-6, 2400, 8),   peak(-20, 3400, 17), peak(5, 5000, 10),  peak(-7, 8400, 9), lowpass(5000),
    peak(-2.5, 1900, 5), peak(-13, 14000, 6), peak(-6, 8400, 16),
};
// Keeps the low-pass at 5000 from the near position but starts with a resonant high-pass, which
// takes a second number. The dip at 90 lies well below that filter's corner of 270.
constexpr CabinetSection kCombo8FarSections[] = {
    resonantHighpass(270, 0.26), peak(-12, 90, 10), peak(-10, 400, 4),  peak(4, 650, 14),    peak(4, 900, 14),
    peak(-6, 2000, 7),           peak(-9, 3600, 7), peak(11, 5300, 6),  peak(10, 10000, 15), lowpass(5000),
    peak(3, 1200, 25),           peak(3, 1550, 25), peak(-6, 8400, 16),
};
// The boost at 10000 stands between dips at 9000 and 10500 and gives back part of what they take,
// so these three should be retuned together.
constexpr CabinetSection kCombo10NearSections[] = {
    resonantHighpass(60, 0.36), peak(6, 450, 1.1),    peak(-2, 1350, 2),   peak(2.5, 1850, 8),   peak(12, 2670, 10),
    peak(-10, 3300, 6),         peak(-10, 5000, 15),  peak(-17, 7600, 18), peak(-30, 10500, 27), lowpass(5200),
    peak(-8, 9000, 6),          peak(-15, 14000, 14), peak(-3, 2100, 28),  peak(3, 3400, 21),    peak(7, 6500, 39),
    peak(7, 10000, 33),         peak(-9, 16000, 6),   peak(-2, 6000, 36),  peak(2, 700, 16),     peak(2, 1100, 16),
};
// Shares the low-pass at 5200 and the broad boost at 450 with the near position.
constexpr CabinetSection kCombo10FarSections[] = {
    resonantHighpass(65, 0.36), peak(6, 450, 1.1),   peak(-3, 1350, 3),   peak(3, 1850, 6),    peak(11, 2700, 10),
    peak(-13, 3200, 15),        peak(-10, 5000, 17), peak(-15, 7600, 14), peak(-14, 9400, 12), lowpass(5200),
    peak(-8, 11000, 8),         peak(-14, 14000, 6), peak(6, 6500, 26),   peak(-5, 8500, 4),   peak(3, 3850, 14),
    peak(-2, 6000, 34),         peak(-2, 3600, 4),   peak(2, 700, 10),    peak(2, 1380, 11),   peak(1, 1100, 14),
};
// The second number of `joint` repeats the corner of the steep low-pass, 5100, so the two have to
// change together. The two 12V combos have no steep high-pass to go with the first number.
constexpr CabinetSection kCombo12VNearSections[] = {
    joint(125, 5100),    peak(-5, 175, 3),     peak(-5, 580, 4),     peak(2.5, 1000, 19), peak(-9, 1230, 6),
    peak(-10, 1750, 10), peak(-7, 2800, 14),   peak(-20, 3800, 38),  peak(-33, 6700, 37), steepLowpass(5100),
    peak(-12, 8000, 14), peak(-5, 2020, 16),   peak(-5, 2400, 22),   peak(-16, 9500, 6),  peak(-3, 770, 8),
    peak(-6, 1400, 16),  peak(-15, 12000, 16), peak(-11, 14000, 16), peak(-3, 900, 16),   peak(-3, 1500, 21),
};
// The first number of `joint` is far higher here than in the other tables, 800, and the boosts at
// 100, 235 and 440 all lie below it.
constexpr CabinetSection kCombo12VFarSections[] = {
    joint(800, 6000),     peak(5.5, 235, 7), peak(3, 440, 6),     peak(-4.5, 580, 9),  peak(-9, 950, 8),
    peak(-11, 1450, 10),  peak(5, 1800, 34), peak(-10, 4000, 28), peak(-48, 7100, 69), steepLowpass(6000),
    peak(-16, 11300, 14), peak(-3, 735, 14), peak(-5, 9180, 12),  peak(-2, 2000, 17),  peak(-3.5, 2430, 17),
    peak(-3, 2900, 13),   peak(3, 4500, 13), peak(-9, 9500, 22),  peak(-5, 8000, 12),  peak(10, 100, 1),
};
// From here on, each table has both steep filters, and `joint` repeats their corners: 129 and 4400
// in this one. A new corner has to be entered in both places.
constexpr CabinetSection kCabinet112VOnAxisSections[] = {
    steepLowpass(4400),  peak(-7, 640, 23),    peak(-15, 750, 34),  peak(5, 850, 14),    peak(3.5, 1160, 22),
    peak(-6, 1600, 7),   peak(-5, 2200, 27),   peak(-11, 2600, 25), peak(-14, 1850, 81), peak(-13, 3100, 82),
    peak(-6, 4000, 11),  peak(-13, 4900, 34),  peak(-12, 5300, 39), peak(10, 6800, 24),  peak(-14, 10500, 39),
    peak(-15, 7900, 17), peak(-16, 10800, 39), peak(15, 14800, 7),  steepHighpass(129),  joint(129, 4400),
};
// Has the lowest low-pass corner of all the tables, 3400. The dips at 1280, 1400 and 1530 stand
// close enough to act as a group.
constexpr CabinetSection kCabinet112VOffAxisSections[] = {
    steepLowpass(3400),  peak(-7, 650, 23),   peak(-15, 740, 34),  peak(9, 765, 29),   peak(-4.5, 980, 12),
    peak(-13, 1280, 31), peak(-11, 1400, 57), peak(-22, 1530, 65), peak(-6, 1750, 21), peak(-13, 1960, 44),
    peak(-9, 2150, 29),  peak(-14, 3000, 12), peak(-20, 3800, 24), peak(4, 4500, 20),  peak(-20, 6200, 29),
    peak(-15, 8800, 17), peak(-9, 11000, 21), peak(-14, 5000, 34), steepHighpass(120), joint(120, 3400),
};
// Neighbours of opposite sign, such as 7.5 at 700 beside -11 at 745, shape the slope between them,
// so moving one alone alters both.
constexpr CabinetSection kCabinet112VFarSections[] = {
    steepLowpass(5600),  peak(-3, 175, 3),     peak(-2.5, 295, 4),  peak(-4, 640, 9),   peak(7.5, 700, 55),
    peak(-11, 745, 70),  peak(-6, 825, 45),    peak(-14, 1070, 27), peak(9, 1110, 25),  peak(-3.5, 1290, 21),
    peak(-13, 1530, 14), peak(5, 1900, 14),    peak(4.5, 2500, 12), peak(-9, 5400, 4),  peak(-7, 6400, 34),
    peak(-15, 7600, 19), peak(-11, 11700, 17), peak(5, 200, 1),     steepHighpass(117), joint(117, 5600),
};
constexpr CabinetSection kCabinet412OnAxisSections[] = {
    steepLowpass(3800),  peak(3, 150, 4),     peak(-4.5, 265, 5),   peak(-8.5, 460, 3.5), peak(-18, 652, 43),
    peak(-8.7, 840, 20), peak(-9, 985, 12),   peak(-7, 1160, 23),   peak(-10, 1450, 8),   peak(-3, 1680, 17),
    peak(-9, 2000, 7),   peak(5, 2800, 23),   peak(-15, 3000, 25),  peak(3, 3400, 25),    peak(-10, 4200, 10),
    peak(-10, 4900, 18), peak(-30, 6500, 70), peak(-19, 12000, 20), steepHighpass(150),   joint(150, 3800),
};
// A variant of the on-axis table: the corners and the dip at 265 are the same, and the entries up
// to 652 differ little. Most of the contrast lies higher up.
constexpr CabinetSection kCabinet412OffAxisSections[] = {
    steepLowpass(3800),  peak(5, 130, 4),     peak(-4.5, 265, 5),    peak(-9.5, 460, 3.5), peak(-17, 652, 43),
    peak(-5.7, 840, 15), peak(-7, 1000, 12),  peak(-10.5, 1150, 23), peak(-14, 1400, 15),  peak(-12.5, 1560, 30),
    peak(-19, 1890, 40), peak(-10, 2100, 23), peak(-7, 2750, 30),    peak(-13, 3000, 18),  peak(-12, 3600, 35),
    peak(-8, 4200, 13),  peak(-30, 6000, 30), peak(-10, 9000, 6),    steepHighpass(150),   joint(150, 3800),
};
// Keeps the low-pass of the other two 412 positions but lowers the high-pass corner from 150 to
// 100.
constexpr CabinetSection kCabinet412FarSections[] = {
    steepLowpass(3800),  peak(-31, 79, 70),   peak(12, 125, 8),    peak(-4, 275, 5),    peak(-4.5, 600, 6.5),
    peak(6, 680, 11),    peak(-21, 1005, 47), peak(-33, 1250, 70), peak(-23, 1450, 40), peak(-13, 1880, 25),
    peak(-4, 2600, 20),  peak(-15, 3050, 35), peak(-10, 4200, 33), peak(-17, 4800, 30), peak(7, 5400, 30),
    peak(-27, 6500, 58), peak(-17, 8500, 35), peak(-5, 9500, 8),   steepHighpass(100),  joint(100, 3800),
};
// Entries need not rise in frequency: 2050 stands before 1750, and 8200 before 7500.
constexpr CabinetSection kCabinet412VOnAxisSections[] = {
    steepLowpass(4700),  peak(5, 145, 3),     peak(-3.5, 450, 6),   peak(-8, 650, 10),  peak(-8, 850, 20),
    peak(-14, 1010, 35), peak(-3, 1280, 35),  peak(-8, 1450, 17),   peak(-6, 2050, 23), peak(-3.5, 1750, 7),
    peak(-14, 3050, 27), peak(-5, 3800, 20),  peak(-4, 4200, 25),   peak(-5, 4900, 14), peak(-5, 8200, 10),
    peak(-8, 7500, 8),   peak(-18, 9000, 40), peak(-16, 10500, 60), steepHighpass(125), joint(125, 4700),
};
constexpr CabinetSection kCabinet412VOffAxisSections[] = {
    steepLowpass(4700),  peak(5, 145, 3),     peak(-4.5, 460, 5),   peak(-8.5, 650, 28), peak(-4.5, 870, 20),
    peak(-14, 1030, 35), peak(-6, 1250, 35),  peak(-14, 1460, 15),  peak(-10, 1920, 23), peak(-22, 2650, 55),
    peak(-11, 3000, 30), peak(-13, 3350, 27), peak(-6, 3600, 60),   peak(-7, 4500, 9),   peak(-25, 5800, 84),
    peak(-22, 7700, 9),  peak(-10, 9300, 13), peak(-13, 12000, 15), steepHighpass(125),  joint(125, 4700),
};
// The boost of 16 at 15500 is the largest in the file, yet it lies far above the low-pass corner
// of 4700 and lifts only what that filter leaves.
constexpr CabinetSection kCabinet412VFarSections[] = {
    steepLowpass(4700),   peak(-11, 71, 85),   peak(6, 160, 2.8),   peak(2.5, 460, 3),   peak(5.5, 700, 15),
    peak(-21, 1040, 50),  peak(-26, 1300, 45), peak(-19, 1470, 55), peak(-11, 1700, 43), peak(-10, 1900, 35),
    peak(-5, 2650, 14),   peak(-16, 3100, 27), peak(-6, 4700, 7),   peak(-22, 7700, 39), peak(-14, 10500, 39),
    peak(-11, 12200, 23), peak(16, 15500, 25), peak(-17, 8900, 34), steepHighpass(115),  joint(115, 4700),
};

// The position in this array is the model's number, so a row must stand where `GuitarCabinetModel`
// has its enumerator: `kCabinet112VOffAxis` is 7 and needs the eighth row. The number in front
// belongs to the section list beside it and moves with it.
constexpr CabinetModel kModels[] = {
    {1, kCombo8NearSections},             //
    {0.45, kCombo8FarSections},           //
    {0.38, kCombo10NearSections},         //
    {0.35, kCombo10FarSections},          //
    {1, kCombo12VNearSections},           //
    {1, kCombo12VFarSections},            //
    {0.63, kCabinet112VOnAxisSections},   //
    {0.85, kCabinet112VOffAxisSections},  //
    {0.55, kCabinet112VFarSections},      //
    {1, kCabinet412OnAxisSections},       //
    {1, kCabinet412OffAxisSections},      //
    {0.948, kCabinet412FarSections},      //
    {0.7, kCabinet412VOnAxisSections},    //
    {0.67, kCabinet412VOffAxisSections},  //
    {0.5, kCabinet412VFarSections},       //
};
constexpr std::string_view kModelNames[] = {
    "Combo 8 Near",         "Combo 8 Far",           "Combo 10 Near",        "Combo 10 Far",
    "Combo 12V Near",       "Combo 12V Far",         "Cabinet 112V On Axis", "Cabinet 112V Off Axis",
    "Cabinet 112V Far",     "Cabinet 412 On Axis",   "Cabinet 412 Off Axis", "Cabinet 412 Far",
    "Cabinet 412V On Axis", "Cabinet 412V Off Axis", "Cabinet 412V Far",
};
// Catches a model without a name or a name without a model. It compares lengths only, so two
// swapped rows, or an enumerator out of step, would still compile.
static_assert(std::size(kModelNames) == std::size(kModels));

// The 7 is the off-axis 112V cabinet, the same as in the "Default" preset. The presets use
// enumerators and follow a reordering by themselves, but this literal does not.
constexpr ParameterInfo kParameters[] = {kCabinetVolume, list("Speaker Type", kModelNames, 7)};
constexpr PresetInfo kPresets[] = {
    {"Default", {0, kCabinet112VOffAxis}},          //
    {"Small Combo", {0, kCombo10Near}},             //
    {"Vintage Combo", {0, kCombo12VFar}},           //
    {"Vintage Cabinet", {0, kCabinet412VOffAxis}},  //
    {"Standard Cabinet", {0, kCabinet412OffAxis}},  //
};
constexpr PedalInfo kPedal = {"K01", "Guitar Speaker Simulator", kParameters, kPresets};
}  // namespace

// `kModels` has static storage, so it outlives every filter built on it.
CGuitarCabinetFilter::CGuitarCabinetFilter() : CCabinetFilter(kModels) {}

CQRVSpeakerSimulatorGuitarDSP::CQRVSpeakerSimulatorGuitarDSP(double initialSampleRate, int initialBlockSize)
    : CSpeakerSimulator(kPedal, initialSampleRate, initialBlockSize) {}
