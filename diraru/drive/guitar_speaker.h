#pragma once

#include "diraru/drive/speaker_simulator.h"

/// Three combos and three cabinets, each from two or three microphone positions.
class CGuitarCabinetFilter : public CCabinetFilter {
public:
    CGuitarCabinetFilter();
};

/// K01
class CQRVSpeakerSimulatorGuitarDSP final : public CSpeakerSimulator<CGuitarCabinetFilter> {
public:
    CQRVSpeakerSimulatorGuitarDSP(double initialSampleRate, int initialBlockSize);
};
