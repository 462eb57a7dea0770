#pragma once

// The stages of the tuner. Each works on blocks of one fixed length, and allocates only when it is constructed.

#include <span>
#include <vector>

#include "diraru/dynamics/fft.h"

inline constexpr double kSemitoneRatio = 1.0594630943592953;

/// The range in which the tuner listens, in Hz.
inline constexpr double kLowestPitch = 50, kHighestPitch = 2200;

/// A second-order band-pass over that range, with unity gain at its centre.
class CTunerBandFilter {
public:
    explicit CTunerBandFilter(int sampleRate);
    void process(std::span<float> block);

private:
    double gain, a1, a2;
    /// In floats: the filter remembers each output as it hands it on, rounded. The coefficients stay double.
    struct State {
        float input1, input2, output1, output2;
    } state = {};
};

/// Replaces a block by its circular autocorrelation, unscaled.
class CAutocorrelator {
public:
    explicit CAutocorrelator(int length) : size(length), fft(length) {}
    void autocorrelate(float* block);

private:
    int size;
    CFft fft;
};

/// A rough pitch that seldom mistakes the octave: the lag at which a block is most like itself.
class CAutocorrelationDetector {
public:
    CAutocorrelationDetector(int length, int rate) : size(length), sampleRate(rate), autocorrelator(length) {}
    /// In Hz. Overwrites the block.
    float detect(float* block);

private:
    int size, sampleRate;
    CAutocorrelator autocorrelator;
};

/// An exact pitch: how far each spectral peak turns between two frames one sample apart gives its frequency, and the
/// spacing of neighbouring peaks gives the fundamental, even where that is itself missing.
class CSpectralPeakEstimator {
public:
    /// The block length is a power of two plus one.
    CSpectralPeakEstimator(int blockLength, int rate);
    /// The pitch within a semitone of `reference`, or 0 if there is none.
    float estimate(const float* block, float reference);

private:
    void analyse(const float* samples, std::vector<float>& spectrum);
    float powerAt(int bin) const;
    bool isPeak(int bin) const;
    void measurePeaks();
    void measurePeak(int bin);

    int size, sampleRate;
    int minBin, maxBin;
    CFft fft;
    std::vector<float> window, earlier, later;
    std::vector<double> peakFrequencies;
};
