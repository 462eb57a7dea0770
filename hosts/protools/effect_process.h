#pragma once

#include <optional>

#include "diraru/pedal_table.h"
#include "framework/plug_in_interface.h"
#include "hosts/protools/effect_view.h"
#include "platform/protools/effect_process.h"

/// One inserted pedal, between the host's meters, tempo and window on one side and the editor on the other.
class CQRVEffectProcess : public CQRVPlugInInterface, public virtual CEffectProcess {
public:
    /// What the pedal is told. The host's blocks may be longer.
    static constexpr int kBlockSize = 256;

    ~CQRVEffectProcess() override;

    float getParameter(int position) override;
    void setParameterAutomated(int position, float normalized) override;
    void updateDisplay() override {}
    /// These two bracket a gesture.
    void beginEdit(int position) { setControlTouched(toControlIndex(position), true); }
    void endEdit(int position) { setControlTouched(toControlIndex(position), false); }

    void handleHostMessage(uint32_t message, int32_t argument) override;
    void readMeters(int32_t* values, bool* clips) override;

    ViewRect getViewRect() override;
    void reopenView() override;
    void periodicIdle() override;

protected:
    CQRVEffectProcess(const PedalEntry& pedal, int sampleRate);

    /// The host reserves index 0, so its controls are one higher than the positions that everything else speaks in.
    static constexpr int toControlIndex(int position) { return position + 1; }
    static constexpr int toPosition(int controlIndex) { return controlIndex - 1; }

    void controlValueChanged(int index, int32_t value) override;

    /// The registration is how the host's tempo is reached.
    int32_t registerMidiClient();
    void syncToHostTempo();
    /// Runs the pedal, and leaves its peaks for the meters. A mono process is heard, and metered, on the right.
    void processBlock(const AudioBlock& block);

    std::unique_ptr<CNoResourceView> createPluginView() override;
    void setHostWindow(const HostWindow* window) override;
    void idleCustomUI();

    /// Owned. It appears when the host first asks for the view, which may be during playback, and then stays.
    std::atomic<IEffectCustomUI*> customUI = nullptr;

private:
    struct Meter {
        std::atomic<float> level = 0;
        float hold = 0;
    };

    void unregisterMidiClient();
    std::optional<double> hostTempo() const;

    std::array<Meter, 2> meters;
    DirectMidiClientRecord midiClient = {};
    CQRVEffectView* pluginView = nullptr;
};

/// Binds the pedal's parameters and presets to the host's controls.
class CQRVEffectProcessSpecific : public CQRVEffectProcess {
public:
    void defineControls() override;
    int32_t applyControlValue(int index, int32_t value) override;
    void selectPreset(int index) override;

protected:
    CQRVEffectProcessSpecific(const PedalEntry& pedal, const ProcessSetup& insertion);
};
