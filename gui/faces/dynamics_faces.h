#pragma once

#include "gui/faces/face.h"

/// Has a second lamp, which tells whether the pedal is acting on the signal.
class ActivityFace : public CQRVStompBoxCtrlBaseSet {
protected:
    ActivityFace(const FaceContext& faceContext, VSTGUI::CPoint lampCorner);

    void showActivity(bool active) { setLamp(active ? kLampActive : kLampIdle, lampTag); }

private:
    const int lampTag = nextTag();
};

/// Shows its ratio as one.
class RatioFace : public ActivityFace {
public:
    void setParameter(int tag, float value) override;

protected:
    using ActivityFace::ActivityFace;
};

class CQRVCompressorGUI final : public RatioFace {
public:
    explicit CQRVCompressorGUI(const FaceContext& faceContext);

    void idle() override;
};

class CQRVExpanderGateGUI final : public RatioFace {
public:
    explicit CQRVExpanderGateGUI(const FaceContext& faceContext);

    void idle() override;
};

/// Shows the threshold once the pedal has learnt it.
class CQRVNoiseGateGUI final : public ActivityFace {
public:
    explicit CQRVNoiseGateGUI(const FaceContext& faceContext);

    void idle() override;

private:
    bool wasLearning = false;
};

class CQRVLevelControlGUI final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit CQRVLevelControlGUI(const FaceContext& faceContext);

    void idle() override;

private:
    VSTGUI::CVuMeter& addLevelMeter(LayoutElement element);

    std::array<VSTGUI::CVuMeter*, 2> inputMeters, outputMeters;
};
