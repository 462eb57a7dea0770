#pragma once

#include "gui/faces/face.h"

/// Shows the note that the tuner hears and how far off it is. Two buttons move the reference pitch.
class CQRVAutoTunerGUI final : public CQRVStompBoxCtrlBaseSet {
public:
    explicit CQRVAutoTunerGUI(const FaceContext& faceContext);

    void idle() override;
    void setParameter(int tag, float value) override;

private:
    void addTexts();
    void addMeters();
    void showText(int tag, std::string_view text);
    /// Nothing puts every light out.
    void showDeviation(std::optional<float> deviation);
};
