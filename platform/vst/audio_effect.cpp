/*
 * Fills an AEffect with plain functions that find the C++ object behind it and call its virtual
 * methods inside an exception barrier. An opcode enters at the most derived dispatch: AudioEffectX
 * answers the ones it knows and hands the rest to AudioEffect, which answers 0 to what it does not
 * know. Calls to the host leave through callHost. The AEffect is a member of the object, so after
 * effClose neither may be used.
 */
#include "platform/vst/audio_effect.h"

namespace {
// The constructor stored an AudioEffect pointer as void, so the cast back must name exactly that
// type, not a derived class.
AudioEffect& owner(AEffect* effect) { return *static_cast<AudioEffect*>(effect->object); }

/// The host cannot catch our exceptions; to it, a call that threw is a call that answered 0.
template <class Call>
auto shielded(Call call) noexcept {
    try {
        return call();
    } catch (...) {
        // Makes a zero of whatever type the call returns: 0 for a dispatch, 0.0f for a parameter.
        // For the void calls the expression is void() and yields nothing.
        return decltype(call())();
    }
}
}  // namespace

// Fields that are not set here, such as the parameter count, stay zero from the member's
// initializer unless a derived class fills them in.
AudioEffect::AudioEffect(audioMasterCallback host) : audioMaster(host) {
    effect.magic = kEffectMagic;
    effect.flags = effFlagsCanReplacing;
    effect.ioRatio = 1;
    effect.version = 1;
    effect.object = this;
    // These lambdas must capture nothing, or they would not convert to function pointers; the
    // instance comes from self.
    effect.dispatcher = [](AEffect* self, int32_t opcode, int32_t index, intptr_t value, void* pointer, float real) {
        return shielded([&] { return owner(self).dispatch(opcode, index, value, pointer, real); });
    };
    effect.setParameter = [](AEffect* self, int32_t index, float value) {
        shielded([&] { owner(self).setParameter(index, value); });
    };
    effect.getParameter = [](AEffect* self, int32_t index) {
        return shielded([&] { return owner(self).getParameter(index); });
    };
    effect.processReplacing = [](AEffect* self, float** in, float** out, int32_t frames) {
        shielded([&] { owner(self).processReplacing(in, out, frames); });
    };
    // Version 2.4 retired this call, but an old host that makes it must not jump to null.
    effect.processAccumulating = [](AEffect*, float**, float**, int32_t) {};
}

void AudioEffect::setParameterAutomated(int index, float value) {
    setParameter(index, value);
    callHost(audioMasterAutomate, index, 0, value);
}

void AudioEffect::setEditor(std::unique_ptr<AEffEditor> newEditor) {
    editor = std::move(newEditor);
    // Tests the member because the move has emptied newEditor. The other flags survive: 16 becomes
    // 17 with an editor and 16 again without one.
    effect.flags = editor ? effect.flags | effFlagsHasEditor : effect.flags & ~effFlagsHasEditor;
}

// The pointer argument is always null, so an opcode that needs a buffer cannot go through here.
intptr_t AudioEffect::callHost(VstHostOpcode opcode, int index, intptr_t value, float real) {
    return audioMaster(&effect, opcode, index, value, nullptr, real);
}

// The size includes the terminator and must be at least 1, since size - 1 would wrap around at 0.
bool AudioEffect::copyText(std::string_view text, void* buffer, size_t size) {
    if (!buffer) return false;
    char* characters = static_cast<char*>(buffer);
    // copy returns how many characters it wrote, which is where the terminator belongs: 30
    // characters for a buffer of 24 leave 23 and a null at index 23.
    characters[text.copy(characters, size - 1)] = '\0';
    return true;
}

// Cases that end in break answer 0 even when they did their work, so a 0 from them does not signal
// failure.
intptr_t AudioEffect::dispatch(int opcode, int index, intptr_t value, void* pointer, float real) {
    switch (opcode) {
        case effClose:
            editor.reset();  // First, while the plug-in that it shows is whole.
            // No member may be touched after this, which is why the answer is a constant.
            delete this;
            return 1;
        case effSetProgram: setProgram(static_cast<int>(value)); break;
        case effGetProgram: return curProgram;
        case effSetProgramName:
            // A null name is skipped because a string_view cannot be made from a null pointer.
            if (const auto* name = static_cast<const char*>(pointer)) setProgramName(name);
            break;
        case effGetProgramName: copyText(getProgramName(), pointer, kVstShortTextSize); break;
        case effGetParamLabel: copyText(getParameterLabel(index), pointer, kVstShortTextSize); break;
        case effGetParamDisplay: copyText(getParameterDisplay(index), pointer, kVstShortTextSize); break;
        case effGetParamName: copyText(getParameterName(index), pointer, kVstShortTextSize); break;
        case effSetSampleRate: setSampleRate(real); break;
        case effSetBlockSize: setBlockSize(static_cast<int>(value)); break;
        case effMainsChanged:
            if (value == 0) suspend();
            break;
        case effEditGetRect: return editor && pointer && editor->getRect(static_cast<ERect**>(pointer));
        case effEditOpen: return editor && editor->open(pointer);
        case effEditClose:
            if (editor) editor->close();
            break;
        case effEditIdle:
            if (editor) editor->idle();
            break;
    }
    return 0;
}

const VstTimeInfo* AudioEffectX::getTimeInfo(int wanted) {
    // The host returns the address of its structure as an integer. The wanted bits, such as
    // kVstTempoValid, travel in the value argument.
    return reinterpret_cast<const VstTimeInfo*>(callHost(audioMasterGetTime, 0, wanted));
}

bool AudioEffectX::describeParameter(int index, VstParameterProperties* destination) {
    const std::optional<VstParameterProperties> properties = getParameterProperties(index);
    if (!properties || !destination) return false;
    *destination = *properties;
    // Has to follow the structure's assignment, which overwrites the label too. Up to 63
    // characters fit here, against 23 through effGetParamLabel.
    return copyText(getParameterLabel(index), destination->label, sizeof destination->label);
}

intptr_t AudioEffectX::dispatch(int opcode, int index, intptr_t value, void* pointer, float real) {
    switch (opcode) {
        case effCanBeAutomated: return index >= 0 && index < effect.numParams;
        case effGetProgramNameIndexed: {
            const std::optional<std::string> name = getProgramNameIndexed(index);
            // An empty optional answers 0 and leaves the host's buffer untouched.
            return name && copyText(*name, pointer, kVstShortTextSize);
        }
        case effGetPlugCategory: return getPlugCategory();
        case effGetEffectName: return copyText(getEffectName(), pointer, kVstEffectNameSize);
        case effGetVendorString: return copyText(getVendorString(), pointer, kVstLongTextSize);
        case effGetProductString: return copyText(getProductString(), pointer, kVstLongTextSize);
        case effGetVendorVersion: return getVendorVersion();
        case effGetParameterProperties: return describeParameter(index, static_cast<VstParameterProperties*>(pointer));
        case effGetVstVersion: return kVstVersion;
        case effSetEditKnobMode: return editor && editor->setKnobMode(static_cast<int>(value));
        default: return AudioEffect::dispatch(opcode, index, value, pointer, real);
    }
}
