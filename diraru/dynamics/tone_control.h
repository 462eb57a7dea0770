/*
 * Declares a tone control whose guitar and bass variants differ only in what their constructors
 * pass to the common base.
 */
#pragma once

#include "diraru/dynamics/tone_stack.h"
#include "framework/par_relations.h"

/// An amplifier's tone stack, chosen by "Type", with a volume after it.
class ToneControl : public CQRVParRelations {
public:
    // Counts from 1, in the order of the parameter table.
    enum Position { kVolume = 1, kBass, kMid, kTreble, kType };

protected:
    ToneControl(const PedalInfo& pedal, const CToneStack& toneStack, double initialSampleRate, int initialBlockSize);

private:
    void update(bool reinit) override;
    void render(AudioBlock block) override { stack.process(block); }

    // A copy of the base part of the stack passed in, so the subclasses can hand over a temporary.
    CToneStack stack;
};

/// K08
class CQRVToneControlGuitarDSP final : public ToneControl {
public:
    CQRVToneControlGuitarDSP(double initialSampleRate, int initialBlockSize);
};

/// K04
class CQRVToneControlBassDSP final : public ToneControl {
public:
    CQRVToneControlBassDSP(double initialSampleRate, int initialBlockSize);
};
