#pragma once

#include <array>
#include <string>

#include "diraru/dynamics/pitch_detectors.h"
#include "framework/biquad_section.h"

/// Notes count semitones from C0. This stands for a pitch below that, or none at all.
inline constexpr int kNoNote = -1;

/// "A 4", "C 4#", or nothing for a note below C0.
std::string makeNoteText(int note);

/// Finds the pitch of one instrument block by block, steadies it, and names the nearest equal-tempered note.
class CTunerEngine {
public:
    /// The block length is a power of two plus one.
    CTunerEngine(int blockLength, int sampleRate);

    /// Returns this block's own pitch, or 0 if it has none. Overwrites the block.
    float analyzeBlock(float* block);
    /// The frequency of A4. One that is not positive leaves no note to name.
    void setReferencePitch(double a4);

    int getNote() const { return note; }
    /// How far the steadied pitch is from the note: a semitone is 50.
    float getDeviation() const { return deviation; }

private:
    void average(float estimate);
    void smooth();
    double noteFrequency(int number) const;
    int nearestNote(double pitch) const;
    float noteDeviation(double pitch, int number) const;

    CTunerBandFilter bandFilter;
    CAutocorrelationDetector detector;
    CSpectralPeakEstimator estimator;
    std::vector<float> blockCopy;
    double note0Frequency = 0;

    std::array<float, 2> lastEstimates = {};  ///< Newest first, as in the two below.
    std::array<float, 2> smoothingInputs = {}, smoothingOutputs = {};
    BiquadSection smoothing;

    float frequency = 0;
    int note = kNoNote;
    float deviation = 0;
};
