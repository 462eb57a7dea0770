#include "diraru/dynamics/wah_filter.h"

#include "framework/fast_math.h"
#include "framework/units.h"

namespace {
constexpr float kWetGain = 1.7f;
}  // namespace

void WahFilter::configure(int resonance, double sampleRate) {
    bandwidthPerHz = 10.0 / resonance * kPi / sampleRate;
    radiansPerHz = 2 * kPi / sampleRate;
}

void WahFilter::process(AudioBlock slice, const ControlSignal& centres) {
    for (int frame = 0; frame < slice.frames; frame += 4) {
        const Quad centre = centres.quadAt(frame);
        const Quad tangent = fastTan(centre * bandwidthPerHz);
        // At low frequencies the last bit of either coefficient is heard, so each is rounded only once, at the end.
        const Quad width = 2 * tangent / (tangent + 1) - 1;
        // The polynomial overshoots near half the sample rate, which would make the filter unstable.
        const Quad cosine = max(fastCos(centre * radiansPerHz), -1);
        widths.setQuad(frame, width);
        tunings.setQuad(frame, (width + 1) * cosine - 2 * cosine);
    }

    Stereo first = s1, second = s2;
    for (int frame = 0; frame < slice.frames; ++frame) {
        const Stereo input = replaceZero(slice.read(frame), 1e-7f);
        const Stereo inner = first + input, width = widths[frame];
        first = second - inner * tunings[frame];
        second = inner * width - input;
        slice.write(frame, inner * (width + 1) * kWetGain);
    }
    s1 = first;
    s2 = second;
}
