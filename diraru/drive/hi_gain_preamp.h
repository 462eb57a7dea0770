#pragma once

#include "diraru/drive/tube_curve.h"
#include "framework/biquad_section.h"
#include "framework/par_relations.h"

/// A gently curved input, a variable low cut and three driven triodes.
class CHiGainPreampStage {
public:
    /// Has no limits: far beyond full scale it folds back.
    static constexpr std::array<float, 3> kInputCurve = {0.8689607381820679, 0.13882417976856232,
                                                         -0.007784927263855934};
    /// The second and the fourth stage.
    static constexpr TubeCurve<3> kOuterTriode = {{-3.533191442489624, -0.5189148},
                                                  {3.75, 0.99999893},
                                                  {0.2506817877292633, 0.017196299508213997, -0.0034489999525249004}};
    static constexpr TubeCurve<4> kInnerTriode = {
        {-2.9487593, -0.34767684}, {3.85, 0.9999912}, {0.1629542, 0.0031404, 0.0001475, 0.0014458}};

    /// Comes before `setLowCut`. Neither clears the filters.
    void setSampleRate(float rate);
    void setLowCut(float hertz);
    void setStage2Gain(float gain) { invertingGain = -gain; }
    void setOutputGain(float gain) { outputGain = gain; }
    Stereo process(Stereo input);

private:
    float sampleRate = 48000;
    /// In floats, a corner of 50 Hz makes rounding noise that the triodes behind it would bring forward.
    MonicSection<StereoDouble> lowCut;
    MonicBiquad outputHighpass;
    Stereo invertingGain, outputGain;
};

/// K30: the guitar hi-gain preamp.
class CQRVHiGainPreampGuitarDSP final : public CQRVParRelations {
public:
    enum Position { kGain = 1, kLowCut, kOutput };

    CQRVHiGainPreampGuitarDSP(double initialSampleRate, int initialBlockSize);

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override;

    CHiGainPreampStage stage;
};
