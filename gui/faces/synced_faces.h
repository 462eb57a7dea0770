#pragma once

#include "gui/faces/face.h"

/// The face of a pedal whose last two parameters are "Sync coeff" and "Tap": it has their menu and their button.
class TempoSyncedFace : public CQRVStompBoxCtrlBaseSet {
public:
    explicit TempoSyncedFace(const FaceContext& faceContext);
};

using CQRVFlangerGUI = TempoSyncedFace;
using CQRVPhaserGUI = TempoSyncedFace;

class CQRVChorusGUI final : public TempoSyncedFace {
public:
    explicit CQRVChorusGUI(const FaceContext& faceContext);
};

class CQRVChorusBassGUI final : public TempoSyncedFace {
public:
    explicit CQRVChorusBassGUI(const FaceContext& faceContext);
};
using CQRVFlangerBassGUI = CQRVChorusBassGUI;

class CQRVPhaserBassGUI final : public TempoSyncedFace {
public:
    explicit CQRVPhaserBassGUI(const FaceContext& faceContext);
};

/// Has a filmstrip knob for the shape of its wave.
class WaveShapeFace : public TempoSyncedFace {
public:
    float normalizeControlValue(const VSTGUI::CControl& control) const override;

protected:
    using TempoSyncedFace::TempoSyncedFace;

    void addWaveShapeKnob(int tag, LayoutElement element);

private:
    int waveShapeTag = 0;
};

class CQRVAutoPanGUI final : public WaveShapeFace {
public:
    explicit CQRVAutoPanGUI(const FaceContext& faceContext);
};

class CQRVTremoloGUI final : public WaveShapeFace {
public:
    explicit CQRVTremoloGUI(const FaceContext& faceContext);
};

/// Four knobs in an arch, over a two-way switch.
class ArchedFace : public TempoSyncedFace {
public:
    explicit ArchedFace(const FaceContext& faceContext);
};
using CQRVAutoWahGUI = ArchedFace;

/// Says what Stereo means in the chosen mode, and shows the hold modes.
class CQRVBPMDelayGUI final : public ArchedFace {
public:
    using ArchedFace::ArchedFace;

    void setParameter(int tag, float value) override;
    void refresh() override;

private:
    struct HoldLook {
        const char* text;
        LampPicture lamp;
    };

    std::string stereoText() const;
    /// Nothing while the delay is an echo.
    std::optional<HoldLook> holdLook() const;
    void showHoldMode();
};
