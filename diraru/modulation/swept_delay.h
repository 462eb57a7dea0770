#pragma once

#include "diraru/modulation/impact.h"
#include "diraru/modulation/sample_history.h"
#include "framework/audio_block.h"
#include "framework/triangle_oscillator.h"

/// The circuit of the choruses and the flangers: on each side a delay line whose tap an oscillator moves, mixed with
/// the input. The band below the Impact frequency goes round all of it.
class SweptDelay {
public:
    /// What the right tap follows. The left one always follows the sine.
    enum RightShape { kSine, kTriangle };

    SweptDelay(const TriangleOscillator& start, RightShape shape) : oscillator(start), rightShape(shape) {}

    /// Leaves it silent. The oscillator runs on, here and in `clear`.
    void prepare(int delayLength, BiquadType impactHighpass, double sampleRate);
    void clear();
    /// In samples: the middle of the sweep, and how far each tap swings to either side of it.
    void setSweep(int centre, float leftSwing, float rightSwing);
    void process(AudioBlock block);

    TriangleOscillator oscillator;
    ImpactFilter impact;
    float feedback = 0, dryGain = 1, wetGain = 0;

private:
    /// One side's delay line, and its share of the slice in hand.
    struct Side {
        SampleHistory line;
        float swing = 0;
        Slice sweep = {};   ///< The oscillator's values.
        Slice signal = {};  ///< First the upper band of the input, then what the effect adds to the input.
    };

    void splitAndSweep(AudioBlock slice);
    void delay(Side& side, int frames) const;
    void mix(AudioBlock slice) const;

    const RightShape rightShape;
    float centreDelay = 0;
    Side left, right;
};
