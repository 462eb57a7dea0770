#pragma once

#include "diraru/drive/speaker_simulator.h"

/// A 2 x 10 cabinet through three microphone positions, with and without its horn.
class CBassCabinetFilter : public CCabinetFilter {
public:
    CBassCabinetFilter();
};

/// K05
class CQRVSpeakerSimulatorBassDSP final : public CSpeakerSimulator<CBassCabinetFilter> {
public:
    CQRVSpeakerSimulatorBassDSP(double initialSampleRate, int initialBlockSize);
};
