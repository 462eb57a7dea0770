#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/vst/abi.h"
#include "tools/audio.h"

/// The host's side of one running plug-in instance. It knows the plug-in only through the binary interface.
class VstHost {
public:
    using Entry = std::function<AEffect*(audioMasterCallback)>;

    /// Opens and resumes an instance. Throws when the entry gives none.
    explicit VstHost(const Entry& entry, float sampleRate = 48000, int maxBlockSize = 128);
    VstHost(const VstHost&) = delete;
    ~VstHost();

    intptr_t dispatch(int opcode, int index = 0, intptr_t value = 0, void* pointer = nullptr, float real = 0);
    /// What the plug-in writes for one of the opcodes that fill a text buffer.
    std::string text(int opcode, int index = 0);

    /// Suspends, announces a rate and a block size, and resumes.
    void configure(float sampleRate, int maxBlockSize);

    void set(int index, float value) { effect->setParameter(effect, index, value); }
    float get(int index) { return effect->getParameter(effect, index); }
    /// Both throw when the plug-in has nothing of that name.
    int indexOf(std::string_view parameterName);
    void selectProgram(std::string_view name);

    void process(float** in, float** out, int frames) { effect->processReplacing(effect, in, out, frames); }
    /// Processes the audio in blocks of the announced size.
    Audio play(const Audio& input);

    AEffect* const effect;
    /// What the plug-in is told when it asks for the time.
    VstTimeInfo time = {};
    /// Hears of automation, gestures and everything else that the plug-in tells its host.
    std::function<void(int opcode, int index, float value)> onNotification;

private:
    static intptr_t answer(AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* pointer, float real);
    int find(std::string_view name, int opcode, int count, const char* kind);

    int blockSize = 0;
};
