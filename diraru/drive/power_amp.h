#pragma once

#include "diraru/drive/amp_curves.h"
#include "framework/biquad_section.h"
#include "framework/par_relations.h"

/// A push-pull amplifier: presence, a phase splitter, two output tubes and the transformer that takes their difference.
class CPowerAmpStage {
public:
    /// Presence runs from 0 to 1. Keeps the filters' states.
    void computeCoefficients(float presence, float sampleRate);
    void setTubeType(int type);
    /// From 0 to 100. The tube type scales it, so that comes first.
    void setVolume(float volume);

    void clear();
    Stereo process(Stereo input);

private:
    Biquad presenceFilter, inputHighpass;
    Biquad gridHighpasses;  ///< One tube's in each pair of lanes.
    const SplineCurve<64>* tubeCurve = &kTubeCurveEL34;
    Stereo drive, pushPullGain, outputScale;
    float tubeVolumeScale = 1;
};

/// K12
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
