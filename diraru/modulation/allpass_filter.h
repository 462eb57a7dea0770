#pragma once

#include "diraru/modulation/sample_history.h"
#include "framework/simd.h"

/// A Schroeder all-pass, in the two forms that the reverb uses. Both work in place.
class CAllpassFilter {
public:
    /// The delay in samples, at least four. Leaves the filter silent.
    void setBuffer(int size) { buffer.resize(size); }
    void clear() { buffer.clear(); }

    float getFeedback() const { return feedback; }
    void setFeedback(float gain) { feedback = gain; }

    /// The late reverb's form, which is not quite flat.
    void process(Slice& signal, int frames) {
        run(signal, frames, [](Quad input, Quad delayed, Quad gain) {
            return Step{.output = delayed - input, .stored = gain * delayed + input};
        });
    }

    /// The exact all-pass (feedback + z^-size) / (1 + feedback z^-size).
    void processDiffuser(Slice& signal, int frames) {
        run(signal, frames, [](Quad input, Quad delayed, Quad gain) {
            const Quad output = gain * input + delayed;
            return Step{.output = output, .stored = input - gain * output};
        });
    }

private:
    struct Step {
        Quad output, stored;
    };

    template <class Form>
    void run(Slice& signal, int frames, Form form) {
        const Quad gain = feedback;
        float* written = buffer.head();
        const float* delayed = written - buffer.size();
        for (int index = 0; index < frames; index += 4) {
            const Step step = form(Quad::load(&signal[index]), Quad::load(delayed + index), gain);
            step.stored.store(written + index);
            step.output.store(&signal[index]);
        }
        buffer.advance(frames);
    }

    SampleHistory buffer;
    float feedback = 0;
};
