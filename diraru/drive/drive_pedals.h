#pragma once

#include "diraru/drive/voicing_filter.h"
#include "framework/biquad_cascade.h"
#include "framework/par_relations.h"

/// The body of the four drives: input voicing, a hard clipper inside a short feedback loop through the colour
/// low-pass, and output voicing.
class CDrivePedal : public CQRVParRelations {
public:
    /// The bass pedals have "Mix" where the guitar pedals have "Level".
    enum Position { kLevel = 1, kMix = kLevel, kColor, kDrive };

    struct Circuit;
    struct Blend {
        double wet, dry;
    };
    /// The gains for a setting of "Level" or "Mix".
    using BlendLaw = Blend (*)(double percent);

    void reset() override;

protected:
    CDrivePedal(const PedalInfo& pedal, const Circuit& clipper, BlendLaw law, double initialSampleRate,
                int initialBlockSize);

private:
    static constexpr int kVoicingSections = 4, kColorSections = 3, kLongestFeedbackDelay = 3;

    void update(bool reinit) override;
    void render(AudioBlock block) override;

    void designVoicing();
    void setFeedbackDelay();
    Stereo distort(Stereo input);

    const Circuit& circuit;
    const BlendLaw blendLaw;

    std::array<VoicingSection, kVoicingSections> inputVoicing;
    BiquadCascade<kVoicingSections> outputVoicing;
    std::array<MonicBiquad, kColorSections> color;
    std::array<Stereo, kLongestFeedbackDelay> history;  ///< What left the colour filter, newest first.
    std::array<Stereo, kLongestFeedbackDelay> feedbackWeights;
    Stereo driveGain, colorGain, wetGain, dryGain;
};

/// K31
class CQRVDistortionDSP final : public CDrivePedal {
public:
    CQRVDistortionDSP(double initialSampleRate, int initialBlockSize);
};

/// K32
class CQRVDistortionBassDSP final : public CDrivePedal {
public:
    CQRVDistortionBassDSP(double initialSampleRate, int initialBlockSize);
};

/// K33
class CQRVOverDriveBassDSP final : public CDrivePedal {
public:
    CQRVOverDriveBassDSP(double initialSampleRate, int initialBlockSize);
};

/// K34
class CQRVOverDriveDSP final : public CDrivePedal {
public:
    CQRVOverDriveDSP(double initialSampleRate, int initialBlockSize);
};
