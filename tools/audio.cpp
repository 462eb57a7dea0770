/*
 * Reads and writes raw stereo floats and synthesizes guitar-like notes. Files hold left and right
 * samples by turns, in the machine's own byte order and without a header, so the sample rate has
 * to travel separately. pluckedNotes() joins the output of several calls to pluck().
 */
#include "tools/audio.h"

#include <complex>
#include <fstream>
#include <stdexcept>

#include "framework/units.h"

Audio readRaw(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path);
    Audio audio;
    // A trailing piece shorter than a frame is dropped: 20 bytes give two frames.
    for (float frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        audio.left.push_back(frame[0]);
        audio.right.push_back(frame[1]);
    }
    return audio;
}

void writeRaw(const std::string& path, const Audio& audio) {
    std::ofstream file(path, std::ios::binary);
    for (int index = 0; index < audio.frames(); ++index) {
        const float frame[] = {audio.left[index], audio.right[index]};
        file.write(reinterpret_cast<const char*>(frame), sizeof frame);
    }
    // One check covers opening, writing and flushing, since the stream stays failed after its
    // first error.
    if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}

Samples pluck(double frequency, double amplitude, int frames, double sampleRate) {
    constexpr int kHarmonics = 10;
    Samples samples(frames);
    for (int harmonic = 1; harmonic <= kHarmonics && harmonic * frequency < sampleRate / 2; ++harmonic) {
        const double decayPerSecond = 1.5 + 0.7 * harmonic;
        const auto turn = std::exp(std::complex(-decayPerSecond, 2 * kPi * harmonic * frequency) / sampleRate);
        std::complex<double> phasor = 0.6 * amplitude / harmonic;
        for (float& sample : samples) {
            // The imaginary part starts at 0, so a note begins without a jump.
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
        // Rounding down and adding 1 yields enough samples: for 100 frames, six notes of 17 make
        // 102, and the resizing trims the rest.
        for (float sample : pluck(frequency, 0.5, frames / std::size(kOpenStrings) + 1, sampleRate)) {
            audio.left.push_back(sample);
            audio.right.push_back(0.8f * sample);
        }
    }
    audio.left.resize(frames);
    audio.right.resize(frames);
    return audio;
}
