#pragma once

#include "diraru/drive/speaker_simulator.h"

/// The entries of "Speaker Type".
enum BassCabinetModel { k210OnAxis, k210OnAxisHorn, k210OffAxis, k210OffAxisHorn, k210Far, k210FarHorn };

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
