/*
 * Makes test signals and measures what a processor returns. The two frequency measurements share
 * magnitudeAt(), which evaluates a single frequency directly: amplitudeAt() adds a Hann window for
 * steady sines, while responseDb() takes an impulse response unweighted. The other measurements
 * build on peak() and rms().
 */
#include "tests/support/signals.h"

#include <complex>
#include <random>

namespace {
/// One bin of the Fourier transform of the samples times `window(index)`.
template <class Window>
double magnitudeAt(std::span<const float> samples, double cyclesPerSample, Window window) {
    // Multiplying by this fixed rotation spares a sine and a cosine for each sample. The frequency
    // need not fall on a whole bin.
    const std::complex<double> turn = std::polar(1.0, -2 * kPi * cyclesPerSample);
    std::complex<double> sum, phasor = 1;
    for (size_t index = 0; index < samples.size(); ++index, phasor *= turn) {
        sum += phasor * (samples[index] * window(index));
    }
    return std::abs(sum);
}
}  // namespace

Samples sine(double frequency, double amplitude, int frames, double sampleRate) {
    Samples samples(frames);
    for (int index = 0; index < frames; ++index) {
        samples[index] = static_cast<float>(amplitude * std::sin(2 * kPi * frequency * index / sampleRate));
    }
    return samples;
}

Samples impulse(int frames, float amplitude) {
    Samples samples(frames);
    samples.at(0) = amplitude;
    return samples;
}

Samples noise(double amplitude, int frames, unsigned seed) {
    std::mt19937 random(seed);
    Samples samples(frames);
    for (float& sample : samples) sample = static_cast<float>(amplitude * (2.0 * random() / random.max() - 1));
    return samples;
}

double peak(std::span<const float> samples) {
    float largest = 0;
    for (float sample : samples) {
        // std::max would drop a NaN here, because comparisons with it are false. isFinite() relies
        // on getting it back.
        if (std::isnan(sample)) return sample;
        largest = std::max(largest, std::abs(sample));
    }
    return largest;
}

double rms(std::span<const float> samples) {
    double energy = 0;
    for (double sample : samples) energy += sample * sample;
    return std::sqrt(energy / samples.size());
}

bool isFinite(const Audio& audio) { return std::isfinite(peak(audio.left) + peak(audio.right)); }

double amplitudeAt(std::span<const float> samples, double frequency, double sampleRate) {
    const double length = samples.size();
    const auto hann = [&](size_t index) { return 1 - std::cos(2 * kPi * index / length); };
    // The window averages 1 and a sine puts half its amplitude at the positive frequency, so
    // amplitude 0.5 over 1000 samples sums to about 250, and 2 * 250 / 1000 gives 0.5.
    return 2 * magnitudeAt(samples, frequency / sampleRate, hann) / length;
}

double responseDb(std::span<const float> impulseResponse, double frequency, double sampleRate) {
    return gainToDb(magnitudeAt(impulseResponse, frequency / sampleRate, [](size_t) { return 1.0; }));
}

double cancellationDb(const Audio& audio, const Audio& reference) {
    Audio difference = reference;
    for (int index = 0; index < reference.frames(); ++index) {
        // at() throws if the audio is shorter than the reference. Frames beyond the reference are
        // ignored.
        difference.left[index] -= audio.left.at(index);
        difference.right[index] -= audio.right.at(index);
    }
    const auto level = [](const Audio& both) { return std::hypot(rms(both.left), rms(both.right)); };
    return level(difference) == 0 ? HUGE_VAL : gainToDb(level(reference) / level(difference));
}
