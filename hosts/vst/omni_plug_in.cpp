#include "hosts/vst/omni_plug_in.h"

#include "framework/tempo_sync.h"

CQRVOmniPlugIn::CQRVOmniPlugIn(audioMasterCallback host, const PedalEntry& pedal, const std::string& presetFilePath)
    : AudioEffectX(host),
      CQRVPlugInInterface(pedal.pedalId, pedal.createDsp(kDefaultSampleRate, kDefaultBlockSize), presetFilePath),
      programs(dsp->getPresets().size()) {
    effect.numInputs = effect.numOutputs = 2;
    effect.numParams = 1 + dsp->parameterCount();
    effect.numPrograms = static_cast<int>(programs.size());
    effect.uniqueID = static_cast<int32_t>(dsp->effectId());

    for (int program = 0; program < effect.numPrograms; ++program) {
        const CPreset& preset = *dsp->findPreset(program);
        programs[program].name = preset.name;
        for (int index = 1; index < effect.numParams; ++index) {
            programs[program].values[index] = dsp->findParameter(index)->normalize(preset.values[index - 1]);
        }
    }
}

void CQRVOmniPlugIn::processReplacing(float** in, float** out, int frames) {
    syncToHostTempo();
    dsp->process(in, out, frames);
}

void CQRVOmniPlugIn::syncToHostTempo() {
    const VstTimeInfo* time = getTimeInfo(kVstTempoValid);
    if (!time || !(time->flags & kVstTempoValid) || !dsp->followHostTempo(time->tempo)) return;
    int position = 0;
    if (const CParameter* sync = dsp->findParameterByName(kSyncName, &position)) {
        setParameterFromEditor(position, sync->normalizedValue());
    }
}

// The pedal has the value already. Writing it back could undo a change that another thread has just made.
void CQRVOmniPlugIn::setParameterFromEditor(int index, float value) {
    if (pedalEditor) pedalEditor->post({EditorChange::kParameter, index, value});
}

void CQRVOmniPlugIn::show(const EditorChange& change) {
    if (pedalEditor) pedalEditor->show(change);
}

void CQRVOmniPlugIn::setParameter(int index, float value) {
    if (index < 0 || index >= effect.numParams || !(value >= 0 && value <= 1)) return;
    dsp->setParameter(index, value);
    // A press of On-Off may have been a tap, so the program keeps the state of the switch, not the value sent.
    programs[curProgram].values[index] = index == kOnOff ? dsp->savedBypass.load() : value;
    show({EditorChange::kParameter, index, value});
}

void CQRVOmniPlugIn::restoreOnOff(bool off) {
    dsp->restoreBypass(off);
    programs[curProgram].values[kOnOff] = off;
    show({EditorChange::kParameter, kOnOff, static_cast<float>(off)});
}

float CQRVOmniPlugIn::getParameter(int index) {
    if (index == kOnOff) return dsp->bypass;
    const CParameter* parameter = dsp->findParameter(index);
    return parameter ? parameter->normalizedValue() : 0;
}

std::string CQRVOmniPlugIn::getParameterName(int index) {
    if (index == kOnOff) return "On-Off";
    const CParameter* parameter = dsp->findParameter(index);
    return std::string(parameter ? parameter->getName() : "n/a");
}

std::string CQRVOmniPlugIn::getParameterDisplay(int index) {
    if (index == kOnOff) return dsp->bypass ? "Effect Off" : "Effect On";
    const CParameter* parameter = dsp->findParameter(index);
    return parameter ? parameter->getValueText(false, false) : "";
}

std::string CQRVOmniPlugIn::getParameterLabel(int index) {
    const CParameter* parameter = dsp->findParameter(index);
    return std::string(parameter ? parameter->getUnit() : "");
}

std::optional<VstParameterProperties> CQRVOmniPlugIn::getParameterProperties(int index) {
    VstParameterProperties properties = {};
    properties.flags = kVstParameterUsesIntegerMinMax | kVstParameterUsesIntStep;
    if (index == kOnOff) {
        properties.maxInteger = properties.stepInteger = 1;
    } else if (const CParameter* parameter = dsp->findParameter(index)) {
        const ParameterInfo& info = parameter->info;
        properties.flags |= kVstParameterUsesFloatStep;
        properties.minInteger = static_cast<int>(info.minValue);
        properties.maxInteger = static_cast<int>(info.maxValue);
        properties.stepInteger = static_cast<int>(info.step);
        properties.stepFloat = properties.smallStepFloat = properties.largeStepFloat = parameter->normalize(info.step);
    } else {
        return std::nullopt;
    }
    properties.largeStepInteger = properties.stepInteger;
    if (properties.minInteger == 0 && properties.maxInteger == 1 && properties.stepInteger == 1) {
        properties.flags |= kVstParameterIsSwitch;
    }
    return properties;
}

void CQRVOmniPlugIn::setProgram(int program) {
    if (!hasProgram(program)) return;
    curProgram = program;
    restoreOnOff(programs[program].values[kOnOff] != 0);
    for (int index = 1; index < effect.numParams; ++index) setParameter(index, programs[program].values[index]);
    show({EditorChange::kProgram});
}

std::optional<std::string> CQRVOmniPlugIn::getProgramNameIndexed(int program) {
    return hasProgram(program) ? std::optional(programs[program].name) : std::nullopt;
}

void CQRVOmniPlugIn::selectPreset(int index) {
    dsp->applyPreset(index);
    if (hasProgram(index)) curProgram = index;
    restoreOnOff(dsp->savedBypass);
    for (int position = 1; position < effect.numParams; ++position) setParameter(position, getParameter(position));
    show({EditorChange::kPreset});
}
