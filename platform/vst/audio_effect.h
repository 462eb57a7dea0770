#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vst/abi.h"
#include "platform/vst/editor.h"

/// Turns the host's calls on an AEffect into virtual calls. No exception gets past it, and it cuts every text to the
/// size of the host's buffer. Once the host has the AEffect it owns this object, and deletes it with effClose.
class AudioEffect {
public:
    /// What a plug-in runs at until the host says otherwise.
    static constexpr float kDefaultSampleRate = 44100;
    static constexpr int kDefaultBlockSize = 1024;

    AudioEffect(const AudioEffect&) = delete;
    virtual ~AudioEffect() = default;

    AEffect* getAeffect() { return &effect; }

    virtual void processReplacing(float** in, float** out, int frames) = 0;
    virtual void suspend() = 0;
    virtual void setSampleRate(float rate) = 0;
    virtual void setBlockSize(int frames) = 0;

    virtual void setParameter(int index, float value) = 0;
    virtual float getParameter(int index) = 0;
    virtual std::string getParameterName(int index) = 0;
    virtual std::string getParameterDisplay(int index) = 0;
    virtual std::string getParameterLabel(int index) = 0;
    /// Sets the parameter and has the host record the change.
    void setParameterAutomated(int index, float value);

    virtual void setProgram(int program) = 0;
    virtual void setProgramName(std::string_view name) = 0;
    virtual std::string getProgramName() = 0;

protected:
    explicit AudioEffect(audioMasterCallback host);

    void setEditor(std::unique_ptr<AEffEditor> newEditor);
    intptr_t callHost(VstHostOpcode opcode, int index = 0, intptr_t value = 0, float real = 0);
    virtual intptr_t dispatch(int opcode, int index, intptr_t value, void* pointer, float real);

    /// Copies as much as fits, with a terminator and no padding. False when there is no buffer.
    static bool copyText(std::string_view text, void* buffer, size_t size);

    AEffect effect = {};
    std::atomic<int> curProgram = 0;
    std::unique_ptr<AEffEditor> editor;

private:
    const audioMasterCallback audioMaster;
};

/// What version 2 of the interface added.
class AudioEffectX : public AudioEffect {
public:
    virtual std::string getEffectName() = 0;
    virtual std::string getVendorString() = 0;
    virtual std::string getProductString() = 0;
    virtual int getVendorVersion() = 0;
    virtual int getPlugCategory() = 0;
    virtual std::optional<std::string> getProgramNameIndexed(int program) = 0;
    /// Everything but the label, which is getParameterLabel's.
    virtual std::optional<VstParameterProperties> getParameterProperties(int index) = 0;

    /// Null when the host has none. It may leave out what was `wanted`: check the flags.
    const VstTimeInfo* getTimeInfo(int wanted);
    void updateDisplay() { callHost(audioMasterUpdateDisplay); }
    /// These two bracket a gesture on a parameter's control.
    void beginEdit(int index) { callHost(audioMasterBeginEdit, index); }
    void endEdit(int index) { callHost(audioMasterEndEdit, index); }

protected:
    using AudioEffect::AudioEffect;

    intptr_t dispatch(int opcode, int index, intptr_t value, void* pointer, float real) override;

private:
    bool describeParameter(int index, VstParameterProperties* destination);
};
