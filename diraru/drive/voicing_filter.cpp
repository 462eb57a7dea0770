#include "diraru/drive/voicing_filter.h"

#include <algorithm>

#include "framework/units.h"

BiquadSection designVoicingFilter(const VoicingFilterSpec& spec, float sampleRate) {
    const double gainDb = spec.gainTenthsDb / 10.0;
    if (spec.type != kBiquadPeak) return designBiquad(spec.type, spec.frequency, gainDb, 0, sampleRate);

    const double edgeRatio = std::exp2(spec.bandwidthSemitones / 12.0);
    const double width = prewarp(spec.frequency * (edgeRatio - 1 / edgeRatio) / 2, sampleRate);
    const double gain = dbToGain(gainDb), cut = std::min(gain, 1.0);
    const double allpass = (width - cut) / (width + cut), lift = (1 + allpass) * (gain - 1) / 2;
    // Unlike designBiquad's peak, this one takes its zeros from the poles as rounded. The notches at 68 Hz are so
    // narrow that the last bit of a coefficient moves them audibly.
    const float a1 = static_cast<float>(-(1 - allpass) * std::cos(2 * kPi * spec.frequency / sampleRate));
    return stableSection(1 + lift, a1 / (1 + lift), -(allpass + lift) / (1 + lift), a1, -allpass);
}
