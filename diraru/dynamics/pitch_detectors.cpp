/*
 * Narrows a signal to the tuner's range and measures its pitch in two ways. The band-pass works in
 * place and carries its state from block to block. The autocorrelation detector picks the
 * strongest tapered lag, in whole samples. The spectral estimator transforms two overlapping
 * frames, lists the frequencies of their steady peaks, and returns only a pitch close to the
 * reference that its caller supplies.
 */
#include "diraru/dynamics/pitch_detectors.h"

#include <algorithm>

#include "framework/units.h"

namespace {
constexpr int kMaxPeaks = 99;
/// Peaks further below the strongest are taken for noise.
constexpr double kLevelSpanDb = 45;
/// A peak whose frequency lies further from its bin is not a steady partial.
constexpr double kToleranceBins = 0.6;
}  // namespace

CTunerBandFilter::CTunerBandFilter(int sampleRate) {
    const double low = prewarp(kLowestPitch, sampleRate), high = prewarp(kHighestPitch, sampleRate);
    // The bilinear transform of width * s / (s^2 + width * s + low * high); dividing by scale
    // makes the leading denominator coefficient 1.
    const double width = high - low, centreSquared = low * high, scale = 1 + width + centreSquared;
    gain = width / scale;
    a1 = 2 * (centreSquared - 1) / scale;
    a2 = (1 - width + centreSquared) / scale;
}

void CTunerBandFilter::process(std::span<float> block) {
    State past = state;
    for (float& sample : block) {
        const double input = sample;
        const float output = static_cast<float>(gain * (input - past.input2) - a2 * past.output2 - a1 * past.output1);
        past = {sample, past.input1, output, past.output1};
        sample = output;
    }
    // A broken sample would otherwise go round for ever.
    state = std::isfinite(past.output1) ? past : State{};
}

void CAutocorrelator::autocorrelate(float* block) {
    fft.transform(block, CFft::kForward);
    for (float* bins = block; bins < block + size; bins += 8) {
        ComplexQuad{ComplexQuad::load(bins).power(), 0}.store(bins);
    }
    fft.transform(block, CFft::kInverse);
}

float CAutocorrelationDetector::detect(float* block) {
    autocorrelator.autocorrelate(block);

    // The taper makes one period win over its multiples.
    const int lags = size / 2;
    const float taper = 1.0f / lags;
    // Of two equal peaks at lags 100 and 200 with 1024 lags, the first keeps 0.90 and the second
    // 0.80, so the shorter period wins.
    for (int lag = 1; lag < lags; ++lag) block[lag] *= 1 - lag * taper;

    // Without a positive local maximum, as in silence, the period stays 1 and the result is the
    // sample rate itself.
    int period = 1;
    float best = 0;
    for (int lag = 1; lag < lags - 1; ++lag) {
        if (block[lag] > best && block[lag] > block[lag - 1] && block[lag] > block[lag + 1]) {
            best = block[lag];
            period = lag;
        }
    }
    return static_cast<float>(sampleRate) / period;
}

// The block holds one sample more than a frame, so that frames starting at 0 and at 1 both fit.
CSpectralPeakEstimator::CSpectralPeakEstimator(int blockLength, int rate)
    : size(blockLength - 1),
      sampleRate(rate),
      minBin(std::lround(kLowestPitch * size / rate)),
      maxBin(std::min<int>(std::lround(kHighestPitch * size / rate), size / 2)),
      fft(size),
      window(size),
      earlier(size),
      later(size) {
    for (int index = 0; index < size; ++index) window[index] = (1 - std::cos(2 * kPi * index / size)) / 2;
    peakFrequencies.reserve(kMaxPeaks);
}

float CSpectralPeakEstimator::estimate(const float* block, float reference) {
    analyse(block, earlier);
    analyse(block + 1, later);
    measurePeaks();

    const auto isNear = [&](double pitch) {
        return pitch > reference / kSemitoneRatio && pitch < reference * kSemitoneRatio;
    };
    // A lone peak has no neighbour to give a spacing, so it is taken as the fundamental itself.
    if (peakFrequencies.size() == 1) return isNear(peakFrequencies[0]) ? peakFrequencies[0] : 0;

    double sum = 0;
    int count = 0;
    for (size_t peak = 1; peak < peakFrequencies.size(); ++peak) {
        const double spacing = peakFrequencies[peak] - peakFrequencies[peak - 1];
        if (!isNear(spacing)) continue;
        sum += spacing;
        ++count;
    }
    // An empty list also ends here, with a count of 0.
    return count ? sum / count : 0;
}

void CSpectralPeakEstimator::analyse(const float* samples, std::vector<float>& spectrum) {
    applyWindow(samples, window, spectrum.data());
    fft.transform(spectrum.data(), CFft::kForward);
}

float CSpectralPeakEstimator::powerAt(int bin) const {
    return earlier[2 * bin] * earlier[2 * bin] + earlier[2 * bin + 1] * earlier[2 * bin + 1];
}

bool CSpectralPeakEstimator::isPeak(int bin) const {
    return powerAt(bin) > powerAt(bin - 1) && powerAt(bin) > powerAt(bin + 1);
}

void CSpectralPeakEstimator::measurePeaks() {
    float strongest = 1;  // Keeps the noise of a silent input from counting as peaks.
    for (int bin = 1; bin < maxBin - 1; ++bin) {
        if (isPeak(bin)) strongest = std::max(strongest, powerAt(bin));
    }
    // The levels are powers, so the span in dB is doubled before it is turned into a gain.
    const double weakest = strongest * dbToGain(-2 * kLevelSpanDb);

    peakFrequencies.clear();
    for (int bin = 1, peaks = 0; bin < maxBin - 1 && peaks < kMaxPeaks; ++bin) {
        if (!(powerAt(bin) > weakest && isPeak(bin))) continue;
        // Peaks below the lowest pitch count towards the limit too, though they are not measured.
        ++peaks;
        if (bin > minBin) measurePeak(bin);
    }
}

void CSpectralPeakEstimator::measurePeak(int bin) {
    const double re = earlier[2 * bin], im = earlier[2 * bin + 1];
    const double laterRe = later[2 * bin], laterIm = later[2 * bin + 1];
    // The angle between the two frames, in turns per sample. With a size of 4096 at 44100 Hz, 0.01
    // turns is 40.96 bins, which bin 41 accepts, and gives 441 Hz.
    const double turns = std::atan2(im * laterRe - re * laterIm, re * laterRe + im * laterIm) / (2 * kPi);
    if (std::abs(turns * size - bin) < kToleranceBins) peakFrequencies.push_back(turns * sampleRate);
}
