/*
 * Runs a modulated delay on both channels, slice by slice and four frames at a time.
 * `splitAndSweep` fills each side's `signal` and `sweep`, `delay` replaces `signal` with what the
 * effect adds, and `mix` adds that to the input, so the three must run in this order. `prepare`
 * has to size the lines before the first `process`.
 */
#include "diraru/modulation/swept_delay.h"

namespace {
/// Four frames are made at once, and none of them may depend on another.
constexpr float kShortestDelay = 4;

/// For the four frames from `now` on: what lies that frame's delay before it, interpolated linearly.
Quad interpolate(const float* now, Quad delays) {
    // Truncation leaves the fraction that weights the older neighbour: a delay of 5.25 takes 0.75
    // of the sample 5 back and 0.25 of the one 6 back.
    const __m128i wholes = _mm_cvttps_epi32(delays.lanes);
    int whole[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(whole), wholes);
    const auto neighbours = [&](int frame) { return Quad::loadPair(now + frame - whole[frame] - 1); };
    const Quad first = Quad::join(neighbours(0), neighbours(1)), second = Quad::join(neighbours(2), neighbours(3));
    const Quad older = _mm_shuffle_ps(first.lanes, second.lanes, _MM_SHUFFLE(2, 0, 2, 0));
    const Quad newer = _mm_shuffle_ps(first.lanes, second.lanes, _MM_SHUFFLE(3, 1, 3, 1));
    return newer + (delays - _mm_cvtepi32_ps(wholes)) * (older - newer);
}
}  // namespace

void SweptDelay::prepare(int delayLength, BiquadType impactHighpass, double sampleRate) {
    left.line.resize(delayLength);
    right.line.resize(delayLength);
    impact.prepare(impactHighpass, sampleRate);
}

void SweptDelay::clear() {
    left.line.clear();
    right.line.clear();
}

void SweptDelay::setSweep(int centre, float leftSwing, float rightSwing) {
    centreDelay = centre;
    left.swing = leftSwing;
    right.swing = rightSwing;
}

void SweptDelay::process(AudioBlock block) {
    block.forEachSlice(kSliceFrames, [&](AudioBlock slice) {
        splitAndSweep(slice);
        delay(left, slice.frames);
        delay(right, slice.frames);
        mix(slice);
    });
}

/// All that has to go one frame at a time.
void SweptDelay::splitAndSweep(AudioBlock slice) {
    // Locals stay in registers.
    TriangleOscillator wave = oscillator;
    ImpactFilter filter = impact;
    const bool triangle = rightShape == kTriangle;
    for (int index = 0; index < slice.frames; ++index) {
        const Stereo high = filter.upperBand(slice.read(index));
        left.signal[index] = high.left();
        right.signal[index] = high.right();
        left.sweep[index] = wave.sine().left();
        right.sweep[index] = (triangle ? wave.triangle() : wave.sine()).right();
        wave.advance();
    }
    oscillator = wave;
    impact = filter;
}

void SweptDelay::delay(Side& side, int frames) const {
    const Quad longestDelay = side.line.size() - 1.0f;
    const Quad centre = centreDelay, swing = side.swing;
    // The input that `mix` adds already holds the upper band once, hence the -1: the sum is the
    // lower band plus `dryGain` times the upper.
    const Quad loopGain = feedback, dryChange = dryGain - 1, tapGain = wetGain;
    float* written = side.line.head();
    for (int index = 0; index < frames; index += 4) {
        // The upper limit is one short of the line's length because the older neighbour lies one
        // sample further back. The lower one keeps the fourth frame from reading what this pass
        // has yet to store.
        const Quad delays = clamp(centre + swing * Quad::load(&side.sweep[index]), kShortestDelay, longestDelay);
        const Quad tap = interpolate(written + index, delays);
        const Quad high = Quad::load(&side.signal[index]);
        (high + loopGain * tap).store(written + index);
        (dryChange * high + tapGain * tap).store(&side.signal[index]);
    }
    // Moves by the true count, so that the next slice overwrites the padding: 10 frames compute 12
    // but advance by 10.
    side.line.advance(frames);
}

void SweptDelay::mix(AudioBlock slice) const {
    int index = 0;
    for (; index + 4 <= slice.frames; index += 4) {
        const Quad mixedLeft = Quad::load(slice.in[0] + index) + Quad::load(&left.signal[index]);
        const Quad mixedRight = Quad::load(slice.in[1] + index) + Quad::load(&right.signal[index]);
        mixedLeft.store(slice.out[0] + index);
        mixedRight.store(slice.out[1] + index);
    }
    // The host's buffers are not padded, so the last one to three frames go singly.
    for (; index < slice.frames; ++index) {
        slice.write(index, slice.read(index) + Stereo(left.signal[index], right.signal[index]));
    }
}
