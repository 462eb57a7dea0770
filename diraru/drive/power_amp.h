#pragma once

#include "diraru/drive/amp_curves.h"
#include "framework/biquad_section.h"
#include "framework/par_relations.h"

/// A push-pull amplifier: presence, a phase splitter, two output tubes and the transformer that takes their difference.
class CPowerAmpStage {
public:
    /// Comes before `setPresence`. Neither clears the filters.
    void setSampleRate(float rate);
    /// From 0 to 1.
    void setPresence(float presence);
    void setTubeType(int type);
    /// From 0 to 100. The tube type scales it, so that comes first.
    void setVolume(float volume);

    void clear();
    void process(AudioBlock block);

private:
    static constexpr int kSliceFrames = 128;

    /// Gives the two tubes' grid voltages, one in each pair of lanes.
    Quad splitPhases(Stereo input);
    Stereo pushPull(Quad grids) const;

    float sampleRate = 48000;
    Biquad presenceFilter, inputHighpass, gridHighpasses;
    const SplineCurve<64>* tubeCurve = &kTubeCurveEL34;
    Stereo drive, pushPullGain, outputScale;
    float tubeVolumeScale = 1;
    std::array<Quad, kSliceFrames> scratch;
};

/// K12: the guitar power amp.
class CQRVPowerAmpGuitarDSP final : public CQRVParRelations {
public:
    enum Position { kVolume = 1, kPresence, kType };

    CQRVPowerAmpGuitarDSP(double initialSampleRate, int initialBlockSize);

    void reset() override { stage.clear(); }

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    CPowerAmpStage stage;
};
