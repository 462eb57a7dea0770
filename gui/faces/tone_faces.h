/*
 * Declares the faces of the equaliser, tone control, exciter and reverb pedals, each derived
 * directly from the common stomp box set. The parametric equaliser and the reverb override
 * normalizeControlValue as well, because each has a filmstrip knob that must land on whole steps.
 */
#pragma once

#include "gui/faces/face.h"

/// Seven bands and, a little apart, the output.
class GraphicEQFace final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit GraphicEQFace(const FaceContext& faceContext);
};

using CQRVGraphicEQGuitarGUI = GraphicEQFace;
using CQRVGraphicEQBassGUI = GraphicEQFace;

class CQRVToneControlGuitarGUI final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit CQRVToneControlGuitarGUI(const FaceContext& faceContext);
};

class CQRVToneControlBassGUI final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit CQRVToneControlBassGUI(const FaceContext& faceContext);
};

class CQRVExciterGUI final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit CQRVExciterGUI(const FaceContext& faceContext);
};

/// Shows gain and width in the terms of the chosen filter type.
class CQRVParametricEQGUI final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit CQRVParametricEQGUI(const FaceContext& faceContext);

    // Leaves value unused and reads the pedal's parameters, so the pedal has to be updated before
    // this is called.
    void setParameter(int tag, float value) override;
    float normalizeControlValue(const VSTGUI::CControl& control) const override;
};

class CQRVReverbGUI final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit CQRVReverbGUI(const FaceContext& faceContext);

    // For the room knob the result lies a little above its exact step, but never above 1.
    float normalizeControlValue(const VSTGUI::CControl& control) const override;
};
