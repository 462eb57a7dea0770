#pragma once

#include "diraru/dynamics/control_signal.h"

/// The band-pass of both wahs: the input less a second-order all-pass of itself, tuned anew for every frame.
/// Its gain at the centre is 3.4.
class WahFilter {
public:
    /// `resonance` is ten times the Q.
    void configure(int resonance, double sampleRate);
    void clearState() { s1 = s2 = 0.0f; }
    /// `centres` holds a frequency in Hz for each frame of the slice.
    void process(AudioBlock slice, const ControlSignal& centres);

private:
    float bandwidthPerHz = 0, radiansPerHz = 0;
    ControlSignal widths, tunings;  ///< The two coefficients of the all-pass.
    Stereo s1, s2;
};
