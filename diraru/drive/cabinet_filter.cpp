/*
 * Turns a cabinet model's list of sections into biquads and runs them in one cascade for the
 * speaker and one for the horn. A new sample rate or model goes through setUpModel(), which
 * redesigns both cascades and clears them. process() filters the block through the speaker first
 * and, if the model has a horn, filters that result again and adds it.
 */
#include "diraru/drive/cabinet_filter.h"

#include "framework/units.h"

namespace {
constexpr double kHornLevel = 1.4;

/// The complex poles of a third-order Butterworth filter, under a pair of zeros.
BiquadSection steepSection(double warped, double gain, double b1) {
    // The division by 1 + warped belongs to the real pole, which a joint supplies. For a low-pass
    // with warped = 1, the gain is 1 / 6 and this section gives 0.5 at 0 Hz; the joint's low-pass
    // half gives 2, so the whole is 1.
    const double squared = warped * warped, scale = 1 + warped + squared;
    return stableSection(gain / (scale * (1 + warped)), b1, 1, 2 * (squared - 1) / scale,
                         (1 - warped + squared) / scale);
}

double realPole(double warped) { return (1 - warped) / (1 + warped); }

BiquadSection jointSection(double lowPole, double highPole) {
    // The zeros 1 - z^-2 split into one at 0 Hz for the high-pass and one at half the sample rate
    // for the low-pass. The corners have to match those of the steep sections it completes.
    return stableSection(1, 0, -1, -(lowPole + highPole), lowPole * highPole);
}

template <int Capacity>
void load(BiquadCascade<Capacity>& cascade, std::span<const CabinetSection> voicing, double gain, float sampleRate) {
    std::array<BiquadSection, Capacity> sections;
    // The voicing must not be longer than Capacity. It may be shorter, or empty for a model
    // without a horn.
    for (size_t i = 0; i < voicing.size(); ++i) sections[i] = voicing[i].design(sampleRate);
    cascade.set(sections, gain);
}
}  // namespace

BiquadSection CabinetSection::design(float sampleRate) const {
    const double warped = prewarp(frequency, sampleRate);
    switch (kind) {
        case kPeak: return designPeakSection(gainDb, frequency, shape, sampleRate);
        case kHighpass: return designButterworthHighpassSection(frequency, sampleRate);
        case kLowpass: return designButterworthLowpassSection(frequency, sampleRate);
        case kResonantHighpass: return designSvfHighpassSection(frequency, shape, sampleRate);
        case kSteepHighpass: return steepSection(warped, 1, -2);
        case kSteepLowpass: return steepSection(warped, warped * warped * warped, 2);
        case kJoint: return jointSection(realPole(warped), realPole(prewarp(shape, sampleRate)));
    }
    return {};
}

void CCabinetFilter::setSampleRate(float rate) {
    sampleRate = rate;
    setUpModel();
}

void CCabinetFilter::setModel(int index) {
    // The range is tested before the element is addressed. Choosing the present model again
    // returns here and so keeps the sound running.
    if (index < 0 || index >= std::ssize(models) || &models[index] == model) return;
    model = &models[index];
    setUpModel();
}

void CCabinetFilter::setUpModel() {
    load(speaker, model->speaker, model->modelGain, sampleRate);
    load(horn, model->horn, kHornLevel, sampleRate);
    clear();
}

void CCabinetFilter::clear() {
    speaker.clearState();
    horn.clearState();
}

void CCabinetFilter::process(AudioBlock block) {
    const bool hasHorn = !model->horn.empty();
    // With a horn the gain waits for the final mix. Applied here as well, a gain of 0.5 would
    // count twice and give 0.25.
    const Stereo speakerGain = hasHorn ? 1.0f : outputGain;
    speaker.process(
        block.frames, [&](int index) { return block.read(index); },
        [&](int index, Stereo sound) { block.write(index, speakerGain * sound); });
    if (!hasHorn) return;

    // The horn listens to what the speaker has just written.
    const AudioBlock mix = {{block.out[0], block.out[1]}, block.out, block.frames};
    // The output buffer is both source and target: the speaker's sample at an index has to be
    // still there when the horn's sound for it arrives.
    horn.process(
        mix.frames, [&](int index) { return mix.read(index); },
        [&](int index, Stereo sound) { mix.write(index, outputGain * (mix.read(index) + sound)); });
}
