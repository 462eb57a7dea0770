#pragma once

#include <span>

#include "framework/audio_block.h"
#include "framework/passive_network.h"

/// The positions of the three pots, 0..1.
struct ToneControls {
    float bass = 0.5f, mid = 0.5f, treble = 0.5f;

    bool operator==(const ToneControls&) const = default;
};

using TonePolynomial = PassiveNetwork::Polynomial;

/// H(s) = scale numerator(s) / denominator(s)
struct ToneResponse {
    double scale;
    TonePolynomial numerator, denominator;
};

/// A circuit, solved for the positions of its pots.
using ToneModel = ToneResponse (*)(ToneControls);

/// The share of a logarithmic pot's track that is left above the wiper: 1 at position 0, and 0 at position 1.
float logTaper(float position, float curvature);

/// An amplifier's bass, mid and treble network on both channels. Only a change of model clears the state.
class CToneStack {
public:
    void setSampleRate(float rate);
    /// An index beyond the stack's circuits, up to 5, passes the signal unchanged; a higher one is ignored.
    void setModel(unsigned index);
    void setControls(float bass, float mid, float treble);
    void setGain(float linearGain) { gain = linearGain; }
    void clearState() { network.clearState(); }

    void process(AudioBlock block);

protected:
    explicit CToneStack(std::span<const ToneModel> circuits);

private:
    void designModel();
    void bilinearTransform(const ToneResponse& response);

    std::span<const ToneModel> models;
    unsigned model = 0;
    ToneControls controls;
    float sampleRate = 44100;
    float gain = 1;

    PassiveNetwork network;
};

class CGuitarToneStack : public CToneStack {
public:
    CGuitarToneStack();
};

class CBassToneStack : public CToneStack {
public:
    CBassToneStack();
};
