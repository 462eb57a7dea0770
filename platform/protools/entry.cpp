// The four exports and the routines behind them. No exception gets past this file.

#include <new>
#include <type_traits>

#include "platform/protools/effect_process.h"

namespace {
/// What exists between WinPlugInOpen and WinPlugInClose.
struct Module {
    void* handle;
    // Null until NewPlugIn has succeeded, which is how the routines below tell that they were
    // called too early.
    std::unique_ptr<CEffectGroup> group = nullptr;
    // Declared after the group so that it is destroyed first: processes hold references to the
    // group and its types.
    std::vector<std::unique_ptr<CEffectProcess>> processes = {};
};

/// Not a smart pointer: if the host exits without closing, it is too late to call its services from a destructor.
Module* loaded = nullptr;

// Runs a call and turns whatever it throws into an error code; a call that returns nothing gives
// kNoError. Being noexcept, it would end the program if an exception did get out.
template <class Call>
int32_t shielded(Call call) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return kNoError;
        } else {
            return call();
        }
    } catch (uint32_t systemError) {
        // A thrown 0 is replaced, so that a failure does not return 0. The handler matches
        // uint32_t exactly: a thrown DWORD is an unsigned long and ends in the last handler, so
        // cast it before throwing.
        return systemError ? static_cast<int32_t>(systemError) : kErrorFailed;
    } catch (const std::bad_alloc&) {
        return kErrorNoMemory;
    } catch (...) {
        return kErrorFailed;
    }
}

template <class Argument>
bool isNull(Argument argument) {
    if constexpr (std::is_pointer_v<Argument>) return !argument;
    return false;
}

/// Makes a routine of a function that takes a process. It refuses null for any pointer.
template <auto function, class... Arguments>
int32_t routine(PlugInProcess* process, Arguments... arguments) {
    // With no further arguments the fold is false, and only the process is checked.
    if (!process || (isNull(arguments) || ...)) return kErrorBadArgument;
    // std::invoke takes free functions and member pointers alike, and a pointer to a virtual
    // member still reaches the override.
    return shielded([&] { return std::invoke(function, static_cast<CEffectProcess&>(*process), arguments...); });
}

int32_t getType(int32_t index, EffectTypeInfo* info) {
    if (!loaded || !loaded->group) return kErrorOutOfOrder;
    // Type indices start at 0, unlike control indices, which start at 1.
    const CEffectType* type = loaded->group->getType(index);
    if (!type || !info) return kErrorBadArgument;
    *info = type->describe();
    return kNoError;
}

int32_t createProcess(uint32_t typeId, int32_t sampleRate, const HostServices* host, PlugInProcess** result) {
    if (!loaded || !loaded->group) return kErrorOutOfOrder;
    const CEffectType* type = loaded->group->findType(typeId);
    if (!type || sampleRate <= 0 || !host || !result) return kErrorBadArgument;
    return shielded([&] {
        // The host's service table is copied into the setup. A type without a factory ends as
        // kErrorFailed, because calling an empty std::function throws.
        auto process = type->processFactory()({*loaded->group, *type, *host, sampleRate, loaded->handle});
        // The process joins the list only once its controls exist. If this throws, the process is
        // destroyed and `result` stays unwritten.
        process->defineControls();
        *result = loaded->processes.emplace_back(std::move(process)).get();
    });
}

int32_t disposeProcess(PlugInProcess* process) {
    if (!loaded) return kErrorOutOfOrder;
    // Compares addresses without following the pointer, so one that is unknown or already disposed
    // of gives kErrorBadArgument.
    const auto isIt = [=](const auto& candidate) { return candidate.get() == process; };
    return std::erase_if(loaded->processes, isIt) ? kNoError : kErrorBadArgument;
}

void countControls(CEffectProcess& process, int32_t* count) { *count = process.countControls(); }

int32_t getControl(CEffectProcess& process, int32_t index, ControlInfo* info) {
    const CPluginControl* control = process.findControl(index);
    if (control) *info = control->describe();
    return control ? kNoError : kErrorBadArgument;
}

int32_t getControlValue(CEffectProcess& process, int32_t index, int32_t* value) {
    const CPluginControl* control = process.findControl(index);
    if (control) *value = control->value;
    return control ? kNoError : kErrorBadArgument;
}

int32_t setControlValue(CEffectProcess& process, int32_t index, int32_t value) {
    // The index is checked here because an override of `applyControlValue` acts before the base
    // version, which has its own check.
    return process.findControl(index) ? process.applyControlValue(index, value) : kErrorBadArgument;
}

int32_t renderRealtime(CEffectProcess& process, const float* const* inputs, float* const* outputs, int32_t frames) {
    // A static_cast cannot lead down from a virtual base, so the process supplies the pointer
    // itself.
    CEffectProcessRTAS* realtime = process.asRealtime();
    if (!realtime || frames < 0) return kErrorBadArgument;
    realtime->renderRTAS(inputs, outputs, frames);
    return kNoError;
}

int32_t renderOffline(CEffectProcess& process, ChannelRecord* const* inputs, ChannelRecord* const* outputs,
                      int32_t* frames) {
    CEffectProcessAS* offline = process.asOffline();
    if (offline) *frames = offline->render(inputs, outputs);
    return offline ? kNoError : kErrorBadArgument;
}

void takeClipIndicator(CEffectProcess& process, bool* clipped) { *clipped = process.takeClipIndicator(); }
void getViewRect(CEffectProcess& process, ViewRect* rect) { *rect = process.getViewRect(); }
void drawView(CEffectProcess& process, const ViewRect* rect) { process.drawView(*rect); }

// Not made with `routine`, which would refuse a null window; here null means that the view is to
// be detached.
int32_t setHostWindow(PlugInProcess* process, const HostWindow* window) {
    if (!process || (window && !window->handle)) return kErrorBadArgument;
    return shielded([=] { static_cast<CEffectProcess*>(process)->moveView(window); });
}

// The designators must follow the order in which PlugInRoutines declares its fields. The table is
// a constant, so its address stays valid after WinPlugInClose.
constexpr PlugInRoutines kRoutines = {
    .getType = getType,
    .createProcess = createProcess,
    .disposeProcess = disposeProcess,
    .countControls = routine<countControls>,
    .getControl = routine<getControl>,
    .getControlValue = routine<getControlValue>,
    .setControlValue = routine<setControlValue>,
    .sendMessage = routine<&CEffectProcess::handleHostMessage>,
    .renderRealtime = routine<renderRealtime>,
    .renderOffline = routine<renderOffline>,
    .readMeters = routine<&CEffectProcess::readMeters>,
    .takeClipIndicator = routine<takeClipIndicator>,
    .getViewRect = routine<getViewRect>,
    .setHostWindow = setHostWindow,
    .drawView = routine<drawView>,
    .reopenView = routine<&CEffectProcess::reopenView>,
    .idle = routine<&CEffectProcess::periodicIdle>,
};
}  // namespace

int32_t WinPlugInOpen(void* moduleHandle) {
    if (loaded) return kErrorOutOfOrder;
    return shielded([=] { loaded = new Module{moduleHandle}; });
}

int32_t NewPlugIn(GroupInfo* info) {
    if (!loaded || loaded->group) return kErrorOutOfOrder;
    if (!info) return kErrorBadArgument;
    // The group is stored last. If a step throws, `loaded->group` stays null and NewPlugIn can be
    // called again. The description is copied after registration, when its type count is complete.
    return shielded([=] {
        auto group = createEffectGroup();
        group->initializeGroup();
        group->registerEffectTypes();
        *info = group->describe();
        loaded->group = std::move(group);
    });
}

const PlugInRoutines* _PI_GetRoutineDescriptor(int32_t abiVersion) {
    return abiVersion == kProToolsAbiVersion ? &kRoutines : nullptr;
}

int32_t WinPlugInClose() {
    if (!loaded) return kErrorOutOfOrder;
    // `loaded` is already null while the destructors run, so a call to getType, createProcess or
    // disposeProcess from within them gets kErrorOutOfOrder.
    delete std::exchange(loaded, nullptr);
    return kNoError;
}
