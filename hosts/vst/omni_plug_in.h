#pragma once

#include <array>
#include <atomic>
#include <vector>

#include "diraru/pedal_table.h"
#include "framework/plug_in_interface.h"
#include "framework/text.h"
#include "gui/editor_interface.h"
#include "platform/vst/audio_effect.h"

/// One pedal as a VST plug-in. The host's parameter index is the pedal's position, and its programs are the pedal's
/// factory presets.
class CQRVOmniPlugIn final : public AudioEffectX, public CQRVPlugInInterface {
public:
    CQRVOmniPlugIn(audioMasterCallback host, const PedalEntry& pedal, const std::string& presetFilePath);

    /// Only before the host has the plug-in. Without an editor it still plays, and builds for any system.
    template <class Editor>
    void createEditor() {
        auto created = std::make_unique<Editor>(*this);
        pedalEditor = created.get();
        setEditor(std::move(created));
    }

    void processReplacing(float** in, float** out, int frames) override;
    void suspend() override { dsp->reset(); }
    void setSampleRate(float rate) override { dsp->setSampleRate(rate); }
    void setBlockSize(int) override { dsp->requestReinit(); }

    void setParameter(int index, float value) override;
    float getParameter(int index) override;
    std::string getParameterName(int index) override;
    std::string getParameterDisplay(int index) override;
    std::string getParameterLabel(int index) override;
    std::optional<VstParameterProperties> getParameterProperties(int index) override;

    void setProgram(int program) override;
    /// Kept as the host will read it back, through its buffer of 24 bytes.
    void setProgramName(std::string_view name) override {
        programs[curProgram].name = cutUtf8(name, kVstShortTextSize - 1);
    }
    std::string getProgramName() override { return programs[curProgram].name; }
    std::optional<std::string> getProgramNameIndexed(int program) override;

    std::string getEffectName() override { return dsp->getName(false); }
    std::string getVendorString() override { return "Quorvane"; }
    std::string getProductString() override { return "Quorvane Diraru"; }
    int getVendorVersion() override { return 105; }
    int getPlugCategory() override { return kPlugCategEffect; }

    void selectPreset(int index) override;
    void updateDisplay() override { AudioEffectX::updateDisplay(); }
    void setParameterAutomated(int index, float value) override { AudioEffect::setParameterAutomated(index, value); }

private:
    /// Follows every change made while it is current, so that coming back to it brings those changes back.
    struct Program {
        std::string name;
        std::array<std::atomic<float>, 1 + kMaxParameters> values = {};
    };

    bool hasProgram(int program) const { return program >= 0 && program < effect.numPrograms; }
    void syncToHostTempo();
    /// Has the editor show a change later, even if this is its thread: for changes that arise while processing.
    void setParameterFromEditor(int index, float value);
    void show(const EditorChange& change);
    /// Sets On-Off as part of a program or preset, which is not a press of the switch.
    void restoreOnOff(bool off);

    std::vector<Program> programs;
    CQRVEditorInterface* pedalEditor = nullptr;
};
