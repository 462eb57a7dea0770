#include "tools/audio.h"

#include <complex>

#include "framework/units.h"

Samples pluck(double frequency, double amplitude, int frames, double sampleRate) {
    constexpr int kHarmonics = 10;
    Samples samples(frames);
    for (int harmonic = 1; harmonic <= kHarmonics && harmonic * frequency < sampleRate / 2; ++harmonic) {
        const double decayPerSecond = 1.5 + 0.7 * harmonic;
        const auto turn = std::exp(std::complex(-decayPerSecond, 2 * kPi * harmonic * frequency) / sampleRate);
        std::complex<double> phasor = 0.6 * amplitude / harmonic;
        for (float& sample : samples) {
            sample += static_cast<float>(phasor.imag());
            phasor *= turn;
        }
    }
    return samples;
}

Audio pluckedNotes(int frames, double sampleRate) {
    constexpr double kOpenStrings[] = {82.41, 110.0, 146.83, 196.0, 246.94, 329.63};
    Audio audio;
    for (double frequency : kOpenStrings) {
        for (float sample : pluck(frequency, 0.5, frames / std::size(kOpenStrings) + 1, sampleRate)) {
            audio.left.push_back(sample);
            audio.right.push_back(0.8f * sample);
        }
    }
    audio.left.resize(frames);
    audio.right.resize(frames);
    return audio;
}
