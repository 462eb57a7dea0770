#pragma once

#include <algorithm>
#include <string>
#include <vector>

using Samples = std::vector<float>;

/// Two channels of the same length.
struct Audio {
    Samples left, right;

    Audio() = default;
    /// The same signal on both sides.
    Audio(const Samples& both) : left(both), right(both) {}
    Audio(Samples leftChannel, Samples rightChannel) : left(std::move(leftChannel)), right(std::move(rightChannel)) {}

    int frames() const { return static_cast<int>(left.size()); }
    bool operator==(const Audio&) const = default;
};

/// Passes the audio to `process(in, out, frames)` block by block, and returns what that wrote.
template <class Process>
Audio processInBlocks(Audio input, int blockSize, Process process) {
    Audio output(Samples(input.frames()));
    for (int start = 0; start < input.frames(); start += blockSize) {
        float* in[] = {&input.left[start], &input.right[start]};
        float* out[] = {&output.left[start], &output.right[start]};
        process(in, out, std::min(blockSize, input.frames() - start));
    }
    return output;
}

/// Files of interleaved stereo floats, which sox converts from and to anything else. Both throw on failure.
Audio readRaw(const std::string& path);
void writeRaw(const std::string& path, const Audio& audio);

/// A plucked string: exact harmonics, the higher ones weaker and dying sooner. It peaks near `amplitude`.
Samples pluck(double frequency, double amplitude, int frames, double sampleRate);

/// The six open strings of a guitar, one after the other, a little louder on the left.
Audio pluckedNotes(int frames, double sampleRate);
