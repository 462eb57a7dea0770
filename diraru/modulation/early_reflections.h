#pragma once

#include "diraru/modulation/allpass_filter.h"
#include "diraru/modulation/reverb_rooms.h"

/// The reverb's input line, and how far a tap lies behind what is being written.
///
/// Taps are placed as fractional positions in a ring of half a second and cut towards zero. One that falls before the
/// start of the ring is thus rounded the other way, which is part of the rooms' sound.
struct ReverbInput {
    SampleHistory history;
    int ringPosition = 0;

    int wholeDelay(double delay) const { return ringPosition - static_cast<int>(ringPosition - delay); }

    void advance(int frames) {
        history.advance(frames);
        ringPosition = (ringPosition + frames) % history.size();
    }
};

/// Two sets of taps, one for each side. Each set reaches its own side through a diffuser, and more softly the other
/// side through a second, whose direct path is taken out again so that only its echoes cross over.
class EarlyReflections {
public:
    /// `spread` is the number of samples to a unit of the pattern. Only diffusers of a new length start afresh.
    void configure(const ReflectionPattern& pattern, double spread, const ReverbInput& input, double sampleRate);
    void clear();

    /// `input` is the newest slice of the input line.
    void process(const float* input, Slice& left, Slice& right, int frames);

private:
    struct TapSet {
        std::array<int, ReflectionPattern::kTaps> delays;
        std::array<Quad, ReflectionPattern::kTaps> gains;
        CAllpassFilter nearDiffuser, farDiffuser;

        void place(const ReflectionPattern::TapSet& taps, double spread, const ReverbInput& input);
        Quad tap(int which, const float* input) const { return gains[which] * Quad::load(input - delays[which]); }
        void sum(const float* input, Slice& output, int frames) const;
    };

    TapSet leftTaps, rightTaps;
    int diffuserLength = 0;
};
