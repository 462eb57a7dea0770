/*
 * Plays the host for a Pro Tools plug-in: opens it through its exports, lists its effects, creates
 * one process of a chosen effect and drives it with control values, audio and window calls. Once
 * open, the plug-in is called through its routine table, and calls back through a table of
 * functions that find the host again from a context pointer. A ProToolsHost keeps references into
 * its ProToolsPlugIn, which must therefore outlive it.
 */
#include "tools/protools_host.h"

#include <stdexcept>

#include "platform/protools/control.h"

namespace {
void check(int32_t result) {
    if (result != kNoError) throw std::runtime_error("The plug-in answered error " + std::to_string(result));
}

ProToolsHost& hostOf(void* context) { return *static_cast<ProToolsHost*>(context); }

// Offline is tested first, so an offline type with one output is still kOffline.
ProToolsPlugIn::Kind kindOf(const EffectTypeInfo& type) {
    if (type.offline) return ProToolsPlugIn::kOffline;
    return type.outputs == 1 ? ProToolsPlugIn::kMono : ProToolsPlugIn::kStereo;
}
}  // namespace

// The class declares entries before routines, so the exports are already stored when the table is
// fetched through them.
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
        // The short name is what follows the last line break: "Reverb\nRvb" gives "Rvb". Without a
        // break rfind returns npos, npos + 1 wraps to 0, and the whole text is compared.
        if (names.substr(names.rfind('\n') + 1) == shortName && kindOf(type) == kind) return type;
    }
    throw std::runtime_error("Unknown effect: " + std::string(shortName));
}

ProToolsHost::ProToolsHost(const ProToolsPlugIn& plugIn, std::string_view shortName, ProToolsPlugIn::Kind kind,
                           int sampleRate, int midiLevel)
    : routines(*plugIn.routines), type(plugIn.findType(shortName, kind)), highestMidiLevel(midiLevel) {
    // Set before createProcess, so that a plug-in which registers for MIDI while being created can
    // already ask for the tempo.
    getTempo = [](DirectMidiClient* client, double* result) -> int32_t {
        *result = static_cast<ProToolsHost*>(client)->tempo;
        return kNoError;
    };
    const HostServices offered = services();
    check(routines.createProcess(type.typeId, sampleRate, &offered, &instance));
}

HostServices ProToolsHost::services() {
    HostServices offered = {};
    // hostOf casts this pointer back in each callback, so the host has to stay at one address for
    // as long as the instance lives.
    offered.context = this;
    offered.controlChanged = [](void* context, int32_t index, int32_t value) {
        hostOf(context).onControlChanged(index, longToNormalized(value));
    };
    offered.controlTouched = [](void* context, int32_t index, bool touched) {
        hostOf(context).onControlTouched(index, touched);
    };
    offered.isKeyDown = [](void* context, int32_t key) { return hostOf(context).isKeyDown(key); };
    offered.idle = [](void* context) { hostOf(context).onIdle(); };
    offered.registerMidiClient = [](void* context, int32_t level, DirectMidiClientRecord* record) -> int32_t {
        ProToolsHost& host = hostOf(context);
        // A refusal leaves the record and midiClient as they were. With a limit of 7, level 7 is
        // accepted and level 8 is refused.
        if (level > host.highestMidiLevel) return kErrorFailed;
        record->client = &host;
        host.midiClient = {&host, level, record->clientIndex};
        return kNoError;
    };
    offered.unregisterMidiClient = [](void* context, DirectMidiClient*) -> int32_t {
        hostOf(context).midiClient = {};
        return kNoError;
    };
    return offered;
}

int ProToolsHost::countControls() {
    int32_t count = 0;
    check(routines.countControls(instance, &count));
    return count;
}

ControlInfo ProToolsHost::control(int index) {
    ControlInfo info;
    check(routines.getControl(instance, index, &info));
    return info;
}

void ProToolsHost::set(int index, float value) {
    check(routines.setControlValue(instance, index, normalizedToLong(value)));
}

float ProToolsHost::get(int index) {
    int32_t value = 0;
    check(routines.getControlValue(instance, index, &value));
    return longToNormalized(value);
}

void ProToolsHost::process(float** in, float** out, int frames) {
    if (!type.offline) return check(routines.renderRealtime(instance, in, out, frames));
    // Offline rendering takes channel records instead of bare pointers. Two channels each way are
    // read here whatever the type's outputs, so the caller must supply both.
    ChannelRecord records[] = {{in[0], frames}, {in[1], frames}, {out[0], 0}, {out[1], 0}};
    ChannelRecord *inputs[] = {&records[0], &records[1]}, *outputs[] = {&records[2], &records[3]};
    check(routines.renderOffline(instance, inputs, outputs, &frames));
}

Audio ProToolsHost::play(const Audio& input, int blockSize) {
    const Audio output = processInBlocks(input, blockSize, std::bind_front(&ProToolsHost::process, this));
    return type.outputs == 1 ? Audio(output.left) : output;
}

ViewRect ProToolsHost::viewRect() {
    ViewRect rect;
    check(routines.getViewRect(instance, &rect));
    return rect;
}

void ProToolsHost::attach(void* window, int16_t verticalOffset) {
    const HostWindow hostWindow = {window, verticalOffset};
    check(routines.setHostWindow(instance, &hostWindow));
}

void ProToolsHost::idle() { check(routines.idle(instance)); }
