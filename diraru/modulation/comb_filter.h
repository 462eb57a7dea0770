#pragma once

#include "diraru/modulation/sample_history.h"
#include "framework/simd.h"

/// A feedback comb with a one-pole low-pass in its loop.
class CCombFilter {
public:
    /// The delay in samples, at least four. Leaves the comb silent.
    void setBuffer(int size) {
        buffer.resize(size);
        filterStore = 0;
    }

    void clear() {
        buffer.clear();
        filterStore = 0;
    }

    void setDamping(float weightOfThePast) { damp = weightOfThePast; }
    void setFeedback(float gain) { feedback = gain; }

    /// Adds the comb's output to `sum`.
    void process(const float* input, Slice& sum, int frames) {
        // The low-pass is unrolled over four frames: each lane gathers the lanes before it, weighted by powers of damp.
        const float damp2 = damp * damp;
        const Quad oneBack(0, damp, damp, damp), twoBack(0, 0, damp2, damp2);
        const Quad carried(damp, damp2, damp2 * damp, damp2 * damp2);
        const Quad dampComplement = 1 - damp, gain = feedback;

        float* written = buffer.head();
        const float* delayed = written - buffer.size();
        Quad filtered = filterStore;
        for (int index = 0; index < frames; index += 4) {
            const Quad output = Quad::load(delayed + index);
            Quad fresh = dampComplement * output;
            fresh += oneBack * fresh.shuffled<0, 0, 1, 2>();
            fresh += twoBack * fresh.shuffled<0, 0, 0, 1>();
            filtered = fresh + carried * filtered.shuffled<3, 3, 3, 3>();
            (gain * filtered + Quad::load(input + index)).store(written + index);
            (Quad::load(&sum[index]) + output).store(&sum[index]);
        }
        float lastFour[4];
        filtered.store(lastFour);
        filterStore = lastFour[(frames + 3) % 4];
        buffer.advance(frames);
    }

private:
    SampleHistory buffer;
    float feedback = 0;
    float damp = 0;
    float filterStore = 0;
};
