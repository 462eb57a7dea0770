/*
 * Runs four pedals through one signal path, in which a pedal is only a choice of constants: a
 * parameter table, one of two circuits, and a law that turns the first knob into wet and dry
 * gains. `update` converts the knobs into gains and filter coefficients, and on a reinit it also
 * rebuilds what depends on the sample rate alone and clears all state. `render` then has the
 * output voicing draw its input from `distort`, which alone touches the feedback history.
 */
#include "diraru/drive/drive_pedals.h"

#include "diraru/drive/knob_law.h"

/// What tells a distortion from an overdrive.
struct CDrivePedal::Circuit {
    KnobLaw drive;
    // The gain of the loop, multiplied into the weights by `setFeedbackDelay` and so fixed until
    // the next reinit.
    double feedback;
    bool clipsFeedback;  ///< Whether the feedback returns in front of the clipper or behind it.
    // The fixed extent makes a table of any other length fail to compile. The span owns nothing,
    // so its table has to have static storage.
    std::span<const VoicingFilterSpec, kVoicingSections> outputVoicing;
};

namespace {
// Shared by both circuits. The equal peaks run in series in `distort`, so their gains multiply.
constexpr VoicingFilterSpec kDriveVoicingTable[] = {
    {kBiquadLowShelf1, 40, -240},
    {kBiquadPeak, 68, -240, 2},
    {kBiquadPeak, 68, -240, 2},
    {kBiquadPeak, 68, -240, 2},
};
constexpr VoicingFilterSpec kDistortionOutputVoicingTable[] = {
    {kBiquadLowShelf2, 200, 85},
    {kBiquadPeak, 1625, -49, 10},
    {kBiquadPeak, 5383, 136, 5},
    {kBiquadPeak, 11776, 203, 5},
};
constexpr VoicingFilterSpec kOverdriveOutputVoicingTable[] = {
    {kBiquadLowShelf2, 100, 84},
    {kBiquadPeak, 1625, -49, 10},
    {kBiquadPeak, 5383, 136, 5},
    {kBiquadPeak, 11246, 191, 5},
};

// Clamping the sum keeps the colour filter's input within -1 and 1, however much comes back.
constexpr CDrivePedal::Circuit kDistortion = {
    .drive = {20, 60}, .feedback = 0.82, .clipsFeedback = true, .outputVoicing = kDistortionOutputVoicingTable};
// Here the feedback escapes the clamp, so only its small gain holds the loop down: a steady
// clipped level of 1 settles near 1 / (1 - 0.06) = 1.064.
constexpr CDrivePedal::Circuit kOverdrive = {
    .drive = {10, 65}, .feedback = 0.06, .clipsFeedback = false, .outputVoicing = kOverdriveOutputVoicingTable};

constexpr KnobLaw kDistortionLevel = {-40, -15}, kOverdriveLevel = {-60, -10};
// The corner rises in a straight line with the knob: 45 percent gives 3000 + 30 * 45 = 4350 Hz.
constexpr float kLowestColorHz = 3000, kColorHzPerPercent = 30;
/// The feedback takes one period of this rate, as far as the history reaches.
constexpr double kFeedbackRate = 32000;

/// The wet signal rises over the first half of the knob, and the dry signal falls over the second.
CDrivePedal::Blend crossfade(double percent, KnobLaw level, double wetTrim, double dryTrim) {
    // At 50 percent both laws receive 100, so wet and dry are both at their highest in the middle.
    // At 75 percent the wet law still receives 100 and the dry law 50.
    return {wetTrim * level.gainAt(std::min(2 * percent, 100.0)),
            dryTrim * level.gainAt(std::min(2 * (100 - percent), 100.0))};
}

CDrivePedal::Blend distortionLevel(double percent) { return {kDistortionLevel.gainAt(percent), 0}; }
CDrivePedal::Blend distortionMix(double percent) { return crossfade(percent, kDistortionLevel, 0.2, 3); }
CDrivePedal::Blend overdriveLevel(double percent) { return {kOverdriveLevel.gainAt(percent), 0}; }
CDrivePedal::Blend overdriveMix(double percent) { return crossfade(percent, kOverdriveLevel, 0.25, 2); }

// The order is that of `Position`, which lets `update` read the same three knobs in all four
// pedals, whatever their labels.
constexpr ParameterInfo kDistortionParameters[] = {percent("Level"), percent("Color"), percent("Distortion")};
constexpr PresetInfo kDistortionPresets[] = {
    {"Default", {69, 45, 90}},      //
    {"Razor", {60, 78, 100}},       //
    {"Lead", {71, 45, 100}},        //
    {"Heavy Metal", {66, 51, 90}},  //
    {"Blues", {76, 65, 16}},        //
};
constexpr PedalInfo kDistortionPedal = {"K31", "Distortion", kDistortionParameters, kDistortionPresets};

constexpr ParameterInfo kBassDistortionParameters[] = {percent("Mix"), percent("Color"), percent("Distortion")};
constexpr PresetInfo kBassDistortionPresets[] = {
    {"Default", {69, 45, 90}},           //
    {"Cabinet", {0, 0, 0}},              //
    {"Light", {40, 0, 35}},              //
    {"50:50 Mix", {50, 50, 50}},         //
    {"Super Distortion", {70, 75, 75}},  //
};
constexpr PedalInfo kBassDistortionPedal = {"K32", "Bass Distortion", kBassDistortionParameters,
                                            kBassDistortionPresets};

constexpr ParameterInfo kBassOverdriveParameters[] = {percent("Mix"), percent("Color"), percent("Drive")};
constexpr PresetInfo kBassOverdrivePresets[] = {
    {"Default", {74, 45, 80}},     //
    {"Cabinet", {0, 0, 0}},        //
    {"Light", {45, 0, 50}},        //
    {"Crunch", {55, 0, 55}},       //
    {"SuperDrive", {70, 50, 70}},  //
};
constexpr PedalInfo kBassOverdrivePedal = {"K33", "Bass Overdrive", kBassOverdriveParameters, kBassOverdrivePresets};

constexpr ParameterInfo kOverdriveParameters[] = {percent("Level"), percent("Color"), percent("Drive")};
constexpr PresetInfo kOverdrivePresets[] = {
    {"Default", {74, 45, 80}},        //
    {"Full drive", {76, 45, 100}},    //
    {"Ready to rock", {76, 46, 76}},  //
    {"Crunch", {78, 48, 42}},         //
    {"Tube preamp", {94, 40, 13}},    //
};
constexpr PedalInfo kOverdrivePedal = {"K34", "Overdrive", kOverdriveParameters, kOverdrivePresets};
}  // namespace

CQRVDistortionDSP::CQRVDistortionDSP(double initialSampleRate, int initialBlockSize)
    : CDrivePedal(kDistortionPedal, kDistortion, distortionLevel, initialSampleRate, initialBlockSize) {}

CQRVDistortionBassDSP::CQRVDistortionBassDSP(double initialSampleRate, int initialBlockSize)
    : CDrivePedal(kBassDistortionPedal, kDistortion, distortionMix, initialSampleRate, initialBlockSize) {}

CQRVOverDriveBassDSP::CQRVOverDriveBassDSP(double initialSampleRate, int initialBlockSize)
    : CDrivePedal(kBassOverdrivePedal, kOverdrive, overdriveMix, initialSampleRate, initialBlockSize) {}

CQRVOverDriveDSP::CQRVOverDriveDSP(double initialSampleRate, int initialBlockSize)
    : CDrivePedal(kOverdrivePedal, kOverdrive, overdriveLevel, initialSampleRate, initialBlockSize) {}

CDrivePedal::CDrivePedal(const PedalInfo& pedal, const Circuit& clipper, BlendLaw law, double initialSampleRate,
                         int initialBlockSize)
    : CQRVParRelations(pedal, initialSampleRate, initialBlockSize), circuit(clipper), blendLaw(law) {
    // Has to wait until `circuit` and `blendLaw` are bound. A virtual call made in the base
    // constructor would not reach this class's `update`.
    initialise();
}

void CDrivePedal::reset() {
    for (VoicingSection& section : inputVoicing) section.clearState();
    outputVoicing.clearState();
    for (MonicBiquad& section : color) section.clearState();
    // Without this, the feedback would bring the old sound back into cleared filters.
    history = {};
}

void CDrivePedal::update(bool reinit) {
    // A mere knob change skips this branch, so the filters and the feedback go on without a break.
    if (reinit) {
        designVoicing();
        setFeedbackDelay();
        reset();
    }
    driveGain = circuit.drive.gainAt(value(kDrive));

    const auto [wet, dry] = blendLaw(value(kLevel));
    wetGain = wet;
    dryGain = dry;

    // One design serves all three colour sections. They are monic, so `distort` has to multiply by
    // `colorGain` after each of them, which applies it three times in all.
    const BiquadSection lowpass =
        designButterworthLowpassSection(kLowestColorHz + kColorHzPerPercent * value(kColor), sampleRate);
    for (MonicBiquad& section : color) section.set(lowpass);
    colorGain = lowpass.gain;
}

void CDrivePedal::designVoicing() {
    std::array<BiquadSection, kVoicingSections> output;
    for (int index = 0; index < kVoicingSections; ++index) {
        inputVoicing[index].set(designVoicingFilter(kDriveVoicingTable[index], sampleRate));
        output[index] = designVoicingFilter(circuit.outputVoicing[index], sampleRate);
    }
    outputVoicing.set(output);
}

/// Interpolates linearly between the two frames nearest to the delay.
void CDrivePedal::setFeedbackDelay() {
    // At 48 kHz the delay is 1.5 frames, so ages 1 and 2 each get half the feedback and age 3
    // none. At 96 kHz it is exactly 3, and higher rates stay there. It can't be under 1, since a
    // frame's own output doesn't exist yet when the feedback is summed.
    const double delay = std::clamp<double>(sampleRate / kFeedbackRate, 1, kLongestFeedbackDelay);
    for (int age = 1; age <= kLongestFeedbackDelay; ++age) {
        feedbackWeights[age - 1] = circuit.feedback * std::max(1 - std::abs(delay - age), 0.0);
    }
}

inline Stereo CDrivePedal::distort(Stereo input) {
    Stereo signal = driveGain * input;
#pragma GCC unroll 4
    for (VoicingSection& section : inputVoicing) signal = section.process(signal);

    const auto [newest, older, oldest] = history;
    const Stereo feedback = feedbackWeights[2] * oldest + feedbackWeights[1] * older + feedbackWeights[0] * newest;
    signal = circuit.clipsFeedback ? clamp(signal + feedback, -1.0f, 1.0f) : clamp(signal, -1.0f, 1.0f) + feedback;
#pragma GCC unroll 3
    for (MonicBiquad& section : color) signal = colorGain * section.process(signal);
    // Stored before the blend, so neither the wet gain nor the dry signal gets into the loop.
    history = {signal, newest, older};
    // The dry part skips the drive, the input voicing and the clipper, but still goes through the
    // output voicing with the wet part.
    return wetGain * signal + dryGain * input;
}

void CDrivePedal::render(AudioBlock block) {
    // `distort` moves the filters and the history on by one frame, so it must be called once for
    // each index, in rising order.
    outputVoicing.process(
        block.frames, [&](int index) { return distort(block.read(index)); },
        [&](int index, Stereo voiced) { block.write(index, voiced); });
}
