/*
 * Plays the host for one VST plug-in instance: opens it, announces rate and block size, feeds it
 * audio and finds its parameters and presets by name. Requests go out through the effect's
 * dispatcher, and the plug-in's own calls come back to one static callback, which finds the host
 * through the effect's user field.
 */
#include "tools/vst_host.h"

#include <stdexcept>

VstHost::VstHost(const Entry& entry, float sampleRate, int maxBlockSize) : effect(entry(answer)) {
    if (!effect || effect->magic != kEffectMagic) throw std::runtime_error("The plug-in did not open.");
    // Set before effOpen, so that what the plug-in asks while opening reaches this host.
    effect->user = this;
    time.tempo = 120;
    time.flags = kVstTempoValid;
    dispatch(effOpen);
    configure(sampleRate, maxBlockSize);
}

VstHost::~VstHost() {
    dispatch(effMainsChanged, 0, false);
    dispatch(effClose);
}

intptr_t VstHost::answer(AEffect* effect, int32_t opcode, int32_t index, intptr_t, void*, float real) {
    // Answered before the host is looked up, because a plug-in may ask for the version inside its
    // entry function, when user is not yet set.
    if (opcode == audioMasterVersion) return kVstVersion;
    auto* host = effect ? static_cast<VstHost*>(effect->user) : nullptr;
    if (!host) return 0;
    if (opcode == audioMasterGetTime) return reinterpret_cast<intptr_t>(&host->time);
    if (host->onNotification) host->onNotification(opcode, index, real);
    return 1;
}

intptr_t VstHost::dispatch(int opcode, int index, intptr_t value, void* pointer, float real) {
    return effect->dispatcher(effect, opcode, index, value, pointer, real);
}

std::string VstHost::text(int opcode, int index) {
    char buffer[kVstLongTextSize] = {};
    dispatch(opcode, index, 0, buffer);
    return buffer;
}

void VstHost::configure(float sampleRate, int maxBlockSize) {
    time.sampleRate = sampleRate;
    blockSize = maxBlockSize;
    dispatch(effMainsChanged, 0, false);
    dispatch(effSetSampleRate, 0, 0, nullptr, sampleRate);
    dispatch(effSetBlockSize, 0, blockSize);
    dispatch(effMainsChanged, 0, true);
}

int VstHost::find(std::string_view name, int opcode, int count, const char* kind) {
    std::string known;
    for (int index = 0; index < count; ++index) {
        const std::string candidate = text(opcode, index);
        // The wanted name is cut to what fits a short text buffer with its terminator, so a long
        // name still matches its shortened form. The first match wins.
        if (candidate == name.substr(0, kVstShortTextSize - 1)) return index;
        known += (index ? ", " : "") + candidate;
    }
    throw std::runtime_error("Unknown " + (kind + (": " + std::string(name))) + " (there are: " + known + ")");
}

int VstHost::indexOf(std::string_view parameterName) {
    return find(parameterName, effGetParamName, effect->numParams, "parameter");
}

void VstHost::selectProgram(std::string_view name) {
    dispatch(effSetProgram, 0, find(name, effGetProgramNameIndexed, effect->numPrograms, "preset"));
}

Audio VstHost::play(const Audio& input) {
    return processInBlocks(input, blockSize, std::bind_front(&VstHost::process, this));
}
