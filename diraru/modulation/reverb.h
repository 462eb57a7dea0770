#pragma once

#include "diraru/modulation/comb_filter.h"
#include "diraru/modulation/early_reflections.h"
#include "framework/biquad_filter.h"
#include "framework/par_relations.h"

/// K06: the high-passed mono input feeds early reflections and, after a pre-delay, a late reverb of Freeverb's
/// structure. Each has a high shelf of its own before they join the dry signal.
class CQRVReverbDSP final : public CQRVParRelations {
public:
    enum Position { kMix = 1, kDecay, kColor, kMode };

    CQRVReverbDSP(double initialSampleRate, int initialBlockSize);

    void reset() override;

private:
    /// One side of the late reverb: combs in parallel, then all-passes in series.
    struct Tail {
        std::array<CCombFilter, kReverbCombLengths.size()> combs;
        std::array<CAllpassFilter, kReverbAllpassLengths.size()> allpasses;

        void allocate(int extraLength, double rate);
        void setDecay(float feedback, float damping);
        void clear();
        void process(const float* source, Slice& output, int frames);
    };

    void update(bool reinit) override;
    void allocate();
    void updateTimes(const ReverbRoomMode& room);
    void updateLevels(const ReverbRoomMode& room);
    void updateFilters(const ReverbRoomMode& room);

    void render(AudioBlock block) override;
    void renderSlice(AudioBlock slice);
    void rest() override;

    CBiquadFilter inputFilter;
    ReverbInput input;
    EarlyReflections reflections;
    int preDelay = 0;
    Tail leftTail, rightTail;

    /// The wet signal travels as early left and right in the lower pair of lanes, and late in the upper.
    Quad straightGains, crossGains;
    Biquad shelves;
    CBiquadFilter earlyShelfDesign, lateShelfDesign;
    Stereo dryGain;

    bool active = false;  ///< Whether there is a tail to forget when the pedal is switched off.
};
