/*
 * Declares faces for pedals whose controls are mostly knobs, all built on the common stomp box
 * set. Pedals with the same controls share one class through an alias, so a change to
 * ThreeKnobFace reaches every pedal named after it and CQRVDistortionGUI as well, which derives
 * from it. The power amp and the speaker simulator also override setParameter, to react when a
 * value changes.
 */
#pragma once

#include "gui/faces/face.h"

class ThreeKnobFace : public CQRVStompBoxCtrlBaseSet {
public:
    explicit ThreeKnobFace(const FaceContext& faceContext);
};

using CQRVBluesDriveGuitarGUI = ThreeKnobFace;
using CQRVCleanPreampGuitarGUI = ThreeKnobFace;
using CQRVCrunchPreampGuitarGUI = ThreeKnobFace;
using CQRVHiGainPreampGuitarGUI = ThreeKnobFace;
using CQRVOverDriveGUI = ThreeKnobFace;
using CQRVOverDriveBassGUI = ThreeKnobFace;
using CQRVPedalWahGUI = ThreeKnobFace;

class CQRVDistortionGUI final : public ThreeKnobFace {
public:
    explicit CQRVDistortionGUI(const FaceContext& faceContext);
};
using CQRVDistortionBassGUI = CQRVDistortionGUI;

class CQRVOctaverGUI final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit CQRVOctaverGUI(const FaceContext& faceContext);
};

/// Its valves glow while it is on.
class CQRVPowerAmpGuitarGUI final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit CQRVPowerAmpGuitarGUI(const FaceContext& faceContext);

    void setParameter(int tag, float value) override;
    void refresh() override;

private:
    // Drawn after the base set is constructed and before this constructor's body runs, so the body
    // can already use it.
    const int lampTag = nextTag();
};

class CQRVBassPreampGUI final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit CQRVBassPreampGUI(const FaceContext& faceContext);
};

/// A volume knob and a menu of the pedal's cabinets.
class SpeakerSimulatorFace final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit SpeakerSimulatorFace(const FaceContext& faceContext);

    void setParameter(int tag, float value) override;
};

using CQRVSpeakerSimulatorGuitarGUI = SpeakerSimulatorFace;
using CQRVSpeakerSimulatorBassGUI = SpeakerSimulatorFace;
