#pragma once

// The VST 2.4 binary interface: as much of it as the plug-ins and our own host use.

#include <cstddef>
#include <cstdint>

struct AEffect;

/// Both directions use one signature, with the C calling convention; the opcode says what the arguments mean.
using VstDispatcher = intptr_t (*)(AEffect*, int32_t opcode, int32_t index, intptr_t value, void* pointer, float real);
using audioMasterCallback = VstDispatcher;

inline constexpr int32_t kEffectMagic = 0x56737450;  // 'VstP'
inline constexpr int32_t kVstVersion = 2400;

/// The sizes of the host's text buffers, terminator included.
inline constexpr size_t kVstShortTextSize = 24, kVstEffectNameSize = 32, kVstLongTextSize = 64;

/// From the host to the plug-in.
enum VstEffectOpcode : int32_t {
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effCanBeAutomated = 26,
    effGetProgramNameIndexed = 29,
    effGetPlugCategory = 35,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effGetParameterProperties = 56,
    effGetVstVersion = 58,
    effSetEditKnobMode = 61,
};

/// From the plug-in to the host.
enum VstHostOpcode : int32_t {
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterGetTime = 7,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44,
};

inline constexpr int32_t effFlagsHasEditor = 1 << 0, effFlagsCanReplacing = 1 << 4;
inline constexpr int32_t kPlugCategEffect = 1;

/// One plug-in instance, as the host holds it.
struct AEffect {
    int32_t magic;
    VstDispatcher dispatcher;
    void (*processAccumulating)(AEffect*, float** in, float** out, int32_t frames);
    void (*setParameter)(AEffect*, int32_t index, float value);
    float (*getParameter)(AEffect*, int32_t index);
    int32_t numPrograms;
    int32_t numParams;
    int32_t numInputs;
    int32_t numOutputs;
    int32_t flags;
    intptr_t reservedForHost[2];
    int32_t initialDelay;
    int32_t obsolete[2];
    float ioRatio;
    void* object;  ///< The plug-in's.
    void* user;    ///< The host's.
    int32_t uniqueID;
    int32_t version;
    void (*processReplacing)(AEffect*, float** in, float** out, int32_t frames);
    void (*processDoubleReplacing)(AEffect*, double** in, double** out, int32_t frames);
    char spare[56];
};
static_assert(sizeof(void*) != 4 || (sizeof(AEffect) == 144 && offsetof(AEffect, processReplacing) == 80));

inline constexpr int32_t kVstTempoValid = 1 << 10;

struct VstTimeInfo {
    double samplePosition;
    double sampleRate;
    double nanoseconds;
    double beatPosition;
    double tempo;
    double barStart;
    double loopStart;
    double loopEnd;
    int32_t timeSignature[2];
    int32_t timeCode[2];
    int32_t samplesToNextClock;
    int32_t flags;
};
static_assert(sizeof(VstTimeInfo) == 88);

enum VstParameterFlag : int32_t {
    kVstParameterIsSwitch = 1,
    kVstParameterUsesIntegerMinMax = 2,
    kVstParameterUsesFloatStep = 4,
    kVstParameterUsesIntStep = 8,
};

struct VstParameterProperties {
    float stepFloat;
    float smallStepFloat;
    float largeStepFloat;
    char label[kVstLongTextSize];
    int32_t flags;
    int32_t minInteger;
    int32_t maxInteger;
    int32_t stepInteger;
    int32_t largeStepInteger;
    char unused[56];
};
static_assert(sizeof(VstParameterProperties) == 152);

struct ERect {
    int16_t top, left, bottom, right;
};
