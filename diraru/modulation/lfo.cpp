#include "diraru/modulation/lfo.h"

void CLfo::setSampleRate(float hertz) {
    if (!(hertz > 0) || hertz == sampleRate) return;
    sampleRate = hertz;
    retune();
    reset();
}

void CLfo::setRate(float hertz) {
    if (!(hertz >= 0 && hertz < sampleRate / 2) || hertz == rate) return;
    rate = hertz;
    retune();
}

void CLfo::setWaveform(int newWaveform) {
    if (newWaveform == waveform) return;
    waveform = newWaveform;
    retune();
}

void CLfo::retune() {
    // Rectifying doubles the frequency, so those shapes are made from a sine at half the rate.
    const bool rectified = waveform == kWaveLogarithmic || waveform == kWaveExponential;
    oscillator.setFrequency(rectified ? rate / 2 : rate, sampleRate);
}
