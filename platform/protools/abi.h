#pragma once

// The binary interface between the Pro Tools plug-in and its host: plain structures and C functions. It is this
// project's own, and Pro Tools itself does not speak it.
//
// A host calls WinPlugInOpen, then NewPlugIn, works through the routines from _PI_GetRoutineDescriptor, and ends with
// WinPlugInClose. Texts belong to the plug-in. Four-character codes have their first character in the top byte.

#include <cstdint>

inline constexpr int32_t kProToolsAbiVersion = 1;

/// What every call answers. A positive result is an error code of the operating system.
enum ProToolsResult : int32_t {
    kNoError = 0,
    kErrorFailed = -1,
    kErrorBadArgument = -50,
    kErrorOutOfOrder = -51,
    kErrorNoMemory = -7003,
};

enum PlugInCategory : uint32_t {
    kCategoryNone = 0,
    kCategoryEq = 0x1,
    kCategoryDynamics = 0x2,
    kCategoryPitchShift = 0x4,
    kCategoryReverb = 0x8,
    kCategoryDelay = 0x10,
    kCategoryModulation = 0x20,
    kCategoryHarmonic = 0x40,
    kCategorySoundField = 0x200,
};

enum HostKey : int32_t { kKeyCommand = 55, kKeyOption = 58, kKeyControl = 59 };

/// 'elck'. While its argument is not 0, the host takes no edit gestures.
inline constexpr uint32_t kMessageEditLock = 0x656C636B;
/// 'bypa'. The control with this id is the host's own bypass button.
inline constexpr uint32_t kMasterBypassId = 0x62797061;
/// What a meter reads while its channel clips.
inline constexpr int32_t kMeterClipped = -1;
/// The lowest level of direct-MIDI registration that comes with the tempo.
inline constexpr int32_t kMidiLevelWithTempo = 2;

extern "C" {
/// Wherever there are `names`, they are one text: the longest form first, and a newline before each shorter one.
struct GroupInfo {
    const char* manufacturer;
    uint32_t manufacturerId;
    const char* names;
    int32_t version;
    uint64_t properties;  ///< Bit n is set when property n was declared.
    int32_t typeCount;
};

struct EffectTypeInfo {
    uint32_t typeId, productId, categories;
    const char* names;
    bool offline;
    int32_t inputs, outputs;
    int32_t perTypeNumber;
    uint64_t properties;
    const char* pageTables;
};

/// Controls are numbered from 1, and their values span the whole range of an int32_t.
struct ControlInfo {
    uint32_t id;
    const char* names;
    bool isSwitch;
    int32_t defaultValue;
};

/// One channel of an offline render. Every buffer of a render has room for its longest input.
struct ChannelRecord {
    float* samples;
    int32_t frames;
};

struct ViewRect {
    int16_t top, left, bottom, right;
};

struct HostWindow {
    void* handle;
    int16_t verticalOffset;  ///< Where its top edge lies as seen from the view: -30 under a header of 30 pixels.
};

struct DirectMidiClient {
    /// In beats per minute. Called on the audio thread.
    int32_t (*getTempo)(DirectMidiClient* client, double* tempo);
};

struct DirectMidiClientRecord {
    DirectMidiClient* client;  ///< Filled in by the host.
    int32_t level;
    int32_t clientIndex;
};

/// What the host offers one process. It must not dispose of the process from inside any of these.
struct HostServices {
    void* context;
    /// Comes on the thread that wrote the control.
    void (*controlChanged)(void* context, int32_t index, int32_t value);
    void (*controlTouched)(void* context, int32_t index, bool touched);
    bool (*isKeyDown)(void* context, int32_t key);
    /// Gives the host time while the user drags a control.
    void (*idle)(void* context);
    int32_t (*registerMidiClient)(void* context, int32_t level, DirectMidiClientRecord* record);
    int32_t (*unregisterMidiClient)(void* context, DirectMidiClient* client);
};

/// One inserted effect. The host holds only its address.
struct PlugInProcess;

/// Controls may be read and written from any thread, and the two renders run on one of the host's choice. All the rest
/// belongs to its window thread.
struct PlugInRoutines {
    int32_t (*getType)(int32_t index, EffectTypeInfo* type);
    int32_t (*createProcess)(uint32_t typeId, int32_t sampleRate, const HostServices* host, PlugInProcess** process);
    int32_t (*disposeProcess)(PlugInProcess* process);

    int32_t (*countControls)(PlugInProcess* process, int32_t* count);
    int32_t (*getControl)(PlugInProcess* process, int32_t index, ControlInfo* control);
    int32_t (*getControlValue)(PlugInProcess* process, int32_t index, int32_t* value);
    int32_t (*setControlValue)(PlugInProcess* process, int32_t index, int32_t value);
    int32_t (*sendMessage)(PlugInProcess* process, uint32_t message, int32_t argument);

    /// Every array has an entry for each channel of the type. Offline, an entry may be null.
    int32_t (*renderRealtime)(PlugInProcess* process, const float* const* inputs, float* const* outputs,
                              int32_t frames);
    int32_t (*renderOffline)(PlugInProcess* process, ChannelRecord* const* inputs, ChannelRecord* const* outputs,
                             int32_t* frames);
    /// Peaks as fractions of 2^31.
    int32_t (*readMeters)(PlugInProcess* process, int32_t* values, bool* clips);
    /// Whether any meter has clipped since this was last asked.
    int32_t (*takeClipIndicator)(PlugInProcess* process, bool* clipped);

    int32_t (*getViewRect)(PlugInProcess* process, ViewRect* rect);
    /// Null detaches the view.
    int32_t (*setHostWindow)(PlugInProcess* process, const HostWindow* window);
    int32_t (*drawView)(PlugInProcess* process, const ViewRect* rect);
    /// Has an attached view build its content afresh when it is next idle.
    int32_t (*reopenView)(PlugInProcess* process);
    int32_t (*idle)(PlugInProcess* process);
};

int32_t WinPlugInOpen(void* moduleHandle);
/// Creates the one group of effect types.
int32_t NewPlugIn(GroupInfo* group);
/// Null for a version that the plug-in does not speak.
const PlugInRoutines* _PI_GetRoutineDescriptor(int32_t abiVersion);
/// Disposes of the group, and of any process that is left.
int32_t WinPlugInClose();
}
