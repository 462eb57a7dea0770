#pragma once

#include "framework/biquad_cascade.h"

/// One section of a cabinet's voicing.
struct CabinetSection {
    enum Kind { kPeak, kHighpass, kLowpass, kResonantHighpass, kSteepHighpass, kSteepLowpass, kJoint };

    Kind kind;
    float frequency;
    float shape = 0;  ///< A peak's Q, a resonant high-pass's damping, or a joint's upper corner.
    float gainDb = 0;

    BiquadSection design(float sampleRate) const;
};

/// The words in which the cabinets are written.
namespace cabinet {
constexpr CabinetSection peak(float gainDb, float hertz, float q) { return {CabinetSection::kPeak, hertz, q, gainDb}; }
constexpr CabinetSection highpass(float hertz) { return {CabinetSection::kHighpass, hertz}; }
constexpr CabinetSection lowpass(float hertz) { return {CabinetSection::kLowpass, hertz}; }
constexpr CabinetSection resonantHighpass(float hertz, float damping) {
    return {CabinetSection::kResonantHighpass, hertz, damping};
}

/// Two thirds of a third-order Butterworth filter, with the gain of the whole. A joint holds the rest.
constexpr CabinetSection steepHighpass(float hertz) { return {CabinetSection::kSteepHighpass, hertz}; }
constexpr CabinetSection steepLowpass(float hertz) { return {CabinetSection::kSteepLowpass, hertz}; }
/// A first-order high-pass and a first-order low-pass in one section, without their gains.
constexpr CabinetSection joint(float highpassHz, float lowpassHz) {
    return {CabinetSection::kJoint, highpassHz, lowpassHz};
}
}  // namespace cabinet

struct CabinetModel {
    float modelGain;
    std::span<const CabinetSection> speaker;
    std::span<const CabinetSection> horn = {};  ///< Fed from the speaker's output and added to it.
};

/// A stereo loudspeaker cabinet, one of a list of models.
class CCabinetFilter {
public:
    /// Clears the state.
    void setSampleRate(float rate);
    /// A model other than the present one clears the state. One that does not exist is ignored.
    void setModel(int index);
    void setGain(float gain) { outputGain = gain; }

    void clear();
    void process(AudioBlock block);

protected:
    explicit CCabinetFilter(std::span<const CabinetModel> choices) : models(choices), model(&choices.front()) {}

private:
    static constexpr int kSpeakerSections = 20, kHornSections = 11;

    void setUpModel();

    const std::span<const CabinetModel> models;
    const CabinetModel* model;
    float sampleRate = 48000;

    BiquadCascade<kSpeakerSections> speaker;
    BiquadCascade<kHornSections> horn;
    Stereo outputGain;
};
