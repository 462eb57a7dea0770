#include "tools/protools_host.h"

#include <stdexcept>

#include "platform/protools/control.h"

namespace {
void check(int32_t result) {
    if (result != kNoError) throw std::runtime_error("The plug-in answered error " + std::to_string(result));
}

ProToolsHost& hostOf(void* context) { return *static_cast<ProToolsHost*>(context); }

ProToolsPlugIn::Kind kindOf(const EffectTypeInfo& type) {
    return type.offline        ? ProToolsPlugIn::kOffline
           : type.outputs == 1 ? ProToolsPlugIn::kMono
                               : ProToolsPlugIn::kStereo;
}
}  // namespace

ProToolsPlugIn::ProToolsPlugIn(const ProToolsEntries& exports)
    : entries(exports), routines(entries.getRoutines(kProToolsAbiVersion)) {
    if (!routines) throw std::runtime_error("The plug-in speaks another version of the interface.");
    check(entries.open(entries.moduleHandle));
    check(entries.newPlugIn(&group));
    for (int index = 0; index < group.typeCount; ++index) check(routines->getType(index, &types.emplace_back()));
}

const EffectTypeInfo& ProToolsPlugIn::findType(std::string_view shortName, Kind kind) const {
    for (const EffectTypeInfo& type : types) {
        const std::string_view names = type.names;
        if (names.substr(names.rfind('\n') + 1) == shortName && kindOf(type) == kind) return type;
    }
    throw std::runtime_error("Unknown effect: " + std::string(shortName));
}

ProToolsHost::ProToolsHost(const ProToolsPlugIn& plugIn, std::string_view shortName, ProToolsPlugIn::Kind kind,
                           int sampleRate, int midiLevel)
    : routines(*plugIn.routines), type(plugIn.findType(shortName, kind)), highestMidiLevel(midiLevel) {
    getTempo = [](DirectMidiClient* client, double* result) -> int32_t {
        *result = static_cast<ProToolsHost*>(client)->tempo;
        return kNoError;
    };
    const HostServices offered = services();
    check(routines.createProcess(type.typeId, sampleRate, &offered, &process));
}

HostServices ProToolsHost::services() {
    return {
        .context = this,
        .controlChanged =
            [](void* context, int32_t index, int32_t value) {
                if (const auto& listener = hostOf(context).onControlChanged) listener(index, longToNormalized(value));
            },
        .controlTouched =
            [](void* context, int32_t index, bool touched) {
                if (const auto& listener = hostOf(context).onControlTouched) listener(index, touched);
            },
        .isKeyDown = [](void* context,
                        int32_t key) { return hostOf(context).isKeyDown && hostOf(context).isKeyDown(key); },
        .registerMidiClient = [](void* context, int32_t level, DirectMidiClientRecord* record) -> int32_t {
            ProToolsHost& host = hostOf(context);
            if (level > host.highestMidiLevel) return kErrorFailed;
            record->client = &host;
            host.midiClient = {&host, level, record->clientIndex};
            return kNoError;
        },
        .unregisterMidiClient = [](void* context, DirectMidiClient*) -> int32_t {
            hostOf(context).midiClient = {};
            return kNoError;
        },
    };
}

int ProToolsHost::countControls() {
    int32_t count = 0;
    check(routines.countControls(process, &count));
    return count;
}

ControlInfo ProToolsHost::control(int index) {
    ControlInfo info;
    check(routines.getControl(process, index, &info));
    return info;
}

void ProToolsHost::set(int index, float value) {
    check(routines.setControlValue(process, index, normalizedToLong(value)));
}

float ProToolsHost::get(int index) {
    int32_t value = 0;
    check(routines.getControlValue(process, index, &value));
    return longToNormalized(value);
}

void ProToolsHost::render(float** in, float** out, int frames) {
    if (!type.offline) return check(routines.renderRealtime(process, in, out, frames));
    ChannelRecord records[] = {{in[0], frames}, {in[1], frames}, {out[0], 0}, {out[1], 0}};
    ChannelRecord *inputs[] = {&records[0], &records[1]}, *outputs[] = {&records[2], &records[3]};
    check(routines.renderOffline(process, inputs, outputs, &frames));
}

Audio ProToolsHost::play(const Audio& input, int blockSize) {
    const Audio output = processInBlocks(input, blockSize, std::bind_front(&ProToolsHost::render, this));
    return type.outputs == 1 ? Audio(output.left) : output;
}

ViewRect ProToolsHost::viewRect() {
    ViewRect rect;
    check(routines.getViewRect(process, &rect));
    return rect;
}

void ProToolsHost::attach(void* window, int16_t verticalOffset) {
    const HostWindow hostWindow = {window, verticalOffset};
    check(routines.setHostWindow(process, &hostWindow));
}

void ProToolsHost::detach() { check(routines.setHostWindow(process, nullptr)); }

void ProToolsHost::idle() { check(routines.idle(process)); }
