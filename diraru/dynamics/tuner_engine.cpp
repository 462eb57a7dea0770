/*
 * Each block takes two routes to one pitch: its band-filtered form gives the detector a first
 * value, which the estimator then takes together with the unfiltered samples. Non-zero results
 * pass through a mean of three and a low-pass that runs once per block, both writing to the same
 * frequency field. Note and deviation are read off that steadied value.
 */
#include "diraru/dynamics/tuner_engine.h"

#include <algorithm>
#include <cmath>

#include "framework/text.h"

namespace {
constexpr int kNotesPerOctave = 12, kNoteA4 = 57;
constexpr double kConcertPitch = 440;
constexpr double kSemitoneDeviation = 50;
/// The smoothing's corner is this many cycles in as many blocks as a block has samples: 0.8 Hz at 44.1 kHz.
constexpr float kSmoothingCorner = 300;
}  // namespace

// The sharp follows the octave: 58 is degree 10 of octave 4, which gives "A 4#".
std::string makeNoteText(int note) {
    constexpr std::string_view kLetters = "CCDDEFFGGAAB", kSharps = " # #  # # # ";
    if (note < 0) return "";
    const int degree = note % kNotesPerOctave;
    return formatText("%c%2d%s", kLetters[degree], note / kNotesPerOctave, kSharps[degree] == '#' ? "#" : "");
}

CTunerEngine::CTunerEngine(int blockLength, int sampleRate)
    : bandFilter(sampleRate),
      detector(blockLength - 1, sampleRate),
      estimator(blockLength, sampleRate),
      blockCopy(blockLength),
      smoothing(designButterworthLowpassSection(kSmoothingCorner, blockLength)) {
    setReferencePitch(kConcertPitch);
}

// A4 is note 57, so 440 Hz puts note 0 near 16.35 Hz.
void CTunerEngine::setReferencePitch(double a4) { note0Frequency = a4 / std::pow(kSemitoneRatio, kNoteA4); }

float CTunerEngine::analyzeBlock(float* block) {
    // The filter overwrites the block, so the estimator's samples must be saved first.
    std::copy_n(block, blockCopy.size(), blockCopy.begin());
    bandFilter.process({block, blockCopy.size()});
    const float estimate = estimator.estimate(blockCopy.data(), detector.detect(block));

    // Without an estimate the smoothing feeds on its own output, and so comes to rest near the last reading.
    if (estimate != 0) average(estimate);
    smooth();

    const bool tunable = note0Frequency > 0;
    note = tunable ? nearestNote(frequency) : kNoNote;
    deviation = tunable ? noteDeviation(frequency, note) : 0;
    return estimate;
}

// Zero estimates never get here, so a zero in the older slot means fewer than two predecessors,
// and the new estimate stands alone.
void CTunerEngine::average(float estimate) {
    const auto [newest, older] = lastEstimates;
    frequency = older == 0 ? estimate : (estimate + newest + older) / 3;
    lastEstimates = {estimate, newest};
}

void CTunerEngine::smooth() {
    const auto [gain, b1, b2, a1, a2] = smoothing;
    const double input = frequency;
    frequency = gain * (input + b1 * smoothingInputs[0] + b2 * smoothingInputs[1]) - a1 * smoothingOutputs[0] -
                a2 * smoothingOutputs[1];
    smoothingInputs = {static_cast<float>(input), smoothingInputs[0]};
    smoothingOutputs = {frequency, smoothingOutputs[0]};
}

double CTunerEngine::noteFrequency(int number) const { return note0Frequency * std::pow(kSemitoneRatio, number); }

/// Nearest in Hz, and the lower of two that are equally near.
int CTunerEngine::nearestNote(double pitch) const {
    // At or below note 0 the choice is between 0 and -1, so a pitch of 0 ends as kNoNote.
    const int above = pitch > note0Frequency ? std::ceil(kNotesPerOctave * std::log2(pitch / note0Frequency)) : 0;
    return noteFrequency(above) - pitch < pitch - noteFrequency(above - 1) ? above : above - 1;
}

float CTunerEngine::noteDeviation(double pitch, int number) const {
    const double centre = noteFrequency(number);
    // The semitone is taken on the pitch's own side: 450 Hz lies above 440, where it spans 26.16
    // Hz, so the result is 50 * 10 / 26.16, about 19.
    const double semitone = pitch > centre ? centre * kSemitoneRatio - centre : centre - centre / kSemitoneRatio;
    return kSemitoneDeviation * (pitch - centre) / semitone;
}
