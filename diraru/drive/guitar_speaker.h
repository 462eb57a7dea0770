#pragma once

#include "diraru/drive/speaker_simulator.h"

/// The entries of "Speaker Type".
enum GuitarCabinetModel {
    kCombo8Near,
    kCombo8Far,
    kCombo10Near,
    kCombo10Far,
    kCombo12VNear,
    kCombo12VFar,
    kCabinet112VOnAxis,
    kCabinet112VOffAxis,
    kCabinet112VFar,
    kCabinet412OnAxis,
    kCabinet412OffAxis,
    kCabinet412Far,
    kCabinet412VOnAxis,
    kCabinet412VOffAxis,
    kCabinet412VFar,
};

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
