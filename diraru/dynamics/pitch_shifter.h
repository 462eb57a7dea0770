#pragma once

#include <vector>

#include "diraru/dynamics/fft.h"

/// A phase vocoder that moves a mono signal by a fixed interval, and delays it by one frame.
///
/// How far a bin's phase has turned since the last frame tells its true frequency. The bin moves to where that
/// frequency belongs after the shift, and its new phase runs on at the new frequency.
class CPitchShifter {
public:
    /// `framesInOverlap` frames begin within the length of one.
    CPitchShifter(int sampleRate, int framesInOverlap, float semitones);

    /// Any number of samples.
    void process(const float* in, float* out, int count);
    void reset();

private:
    struct TrigTables;

    void processFrame();
    void analyse();
    void shift();
    void synthesise();
    void overlapAdd();
    Quad expectedTurns(Quad bins) const;

    const int frameSize, oversampling, step;
    const float pitchFactor;
    const TrigTables& tables;
    CFft fft;
    std::vector<float> window;
    /// Where each bin goes. Those that would leave the spectrum are not listed, and not analysed.
    std::vector<int> targetBins;

    std::vector<float> inFifo, fftWork;
    std::vector<float> outputAccum;  ///< Its first step is complete, and is being played.
    int stepPosition = 0;

    /// Frequencies are in bins, and phases in turns.
    struct Spectrum {
        std::vector<float> magnitudes, frequencies;
    } analysis, synthesis;
    std::vector<float> lastPhase;
    std::vector<double> sumPhase;
};
