#pragma once

#include <atomic>
#include <functional>
#include <string_view>

#include "platform/protools/abi.h"
#include "tools/audio.h"

/// The four exports, which are all that the host knows of the plug-in.
struct ProToolsEntries {
    decltype(WinPlugInOpen)* open;
    decltype(NewPlugIn)* newPlugIn;
    decltype(_PI_GetRoutineDescriptor)* getRoutines;
    decltype(WinPlugInClose)* close;
    void* moduleHandle;
};

/// The opened plug-in and its list of effects. Here and below, an error code from the plug-in is thrown.
class ProToolsPlugIn {
public:
    enum Kind { kStereo, kMono, kOffline };

    explicit ProToolsPlugIn(const ProToolsEntries& exports);
    ProToolsPlugIn(const ProToolsPlugIn&) = delete;
    ~ProToolsPlugIn() { entries.close(); }

    const EffectTypeInfo& findType(std::string_view shortName, Kind kind) const;

    const ProToolsEntries entries;
    const PlugInRoutines* const routines;
    GroupInfo group = {};
    std::vector<EffectTypeInfo> types;
};

/// The host's side of one inserted effect.
class ProToolsHost : private DirectMidiClient {
public:
    /// It accepts a direct-MIDI registration up to `midiLevel`.
    ProToolsHost(const ProToolsPlugIn& plugIn, std::string_view shortName,
                 ProToolsPlugIn::Kind kind = ProToolsPlugIn::kStereo, int sampleRate = 48000, int midiLevel = 7);
    ProToolsHost(const ProToolsHost&) = delete;
    ~ProToolsHost() { routines.disposeProcess(instance); }

    int countControls();
    ControlInfo control(int index);
    void set(int index, float value);
    float get(int index);

    /// As many channels as the type has.
    void process(float** in, float** out, int frames);
    /// A mono effect is given the left channel, and heard on both.
    Audio play(const Audio& input, int blockSize = 128);

    ViewRect viewRect();
    void attach(void* window, int16_t verticalOffset = 0);
    void detach() { routines.setHostWindow(instance, nullptr); }
    void idle();

    const PlugInRoutines& routines;
    const EffectTypeInfo& type;
    PlugInProcess* instance = nullptr;

    std::atomic<double> tempo = 120;
    /// The registration that the host accepted; all zero without one.
    DirectMidiClientRecord midiClient = {};
    std::function<void(int index, float value)> onControlChanged = [](int, float) {};
    std::function<void(int index, bool touched)> onControlTouched = [](int, bool) {};
    std::function<bool(int key)> isKeyDown = [](int) { return false; };
    std::function<void()> onIdle = [] {};

private:
    HostServices services();

    const int highestMidiLevel;
};
