#pragma once

#include <optional>

#include "diraru/dynamics/tuner_engine.h"
#include "framework/par_relations.h"

/// K03: passes its input unchanged, and measures the pitch of both channels together.
class CQRVAutoTunerDSP final : public CQRVParRelations {
public:
    enum Position { kA4 = 1, kToneFrequency };

    CQRVAutoTunerDSP(double initialSampleRate, int initialBlockSize);
    void reset() override { analysisBlock.fill(0); }

    /// "A 4" or "C 4#"; empty until a note is heard. The text is made on the caller's thread.
    std::string getNoteName() const { return makeNoteText(note); }

    /// The pitch of the last analysis block in Hz, or 0 if it had none.
    std::atomic<float> frequency = 0;
    /// How far the steadied pitch is from the named note: a semitone is 50.
    std::atomic<float> deviation = 0;

private:
    static constexpr int kBlockLength = 4097;

    void update(bool reinit) override;
    void render(AudioBlock block) override;
    void analyse();

    std::array<float, kBlockLength> analysisBlock = {};
    int filled = 0;
    std::optional<CTunerEngine> engine;
    std::atomic<int> note = kNoNote;
};
