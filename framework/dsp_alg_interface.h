#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio_block.h"
#include "framework/parameter.h"
#include "framework/preset.h"

/// Parameters are numbered by position from 1. Position 0 is the On-Off switch, which has no CParameter.
inline constexpr int kOnOff = 0;

/// Everything about a pedal that is data.
struct PedalInfo {
    std::string_view shortCode;
    std::string_view name;
    std::span<const ParameterInfo> parameters;
    std::span<const PresetInfo> presets;  ///< The first is "Default".
    bool updatesWhileOff = false;         ///< Whether `update` also runs while the pedal is switched off.
};

/// The base of every pedal: its parameters and presets, and the frame around its sample loop.
///
/// `process` and what it calls belong to the audio thread. Everything else may be called from any thread unless it
/// says otherwise, and reaches the audio thread through atomics at the start of the next block.
class CQRVDSPAlgInterface {
public:
    /// A host's rate is limited to this range, which keeps every buffer length sane.
    static constexpr double kMinSampleRate = 4000, kMaxSampleRate = 1536000;
    /// The tap state while tap mode waits for the first of two taps. It is 0 otherwise.
    static constexpr float kTapArmed = 0.5f;

    virtual ~CQRVDSPAlgInterface() = default;

    /// "K06 - Reverb", or "K06".
    std::string getName(bool shortForm) const;
    /// 'k061' for K06: the VST unique id, and the pedal's name in the preset file.
    uint32_t effectId() const;

    /// Processes two channels of any length, in place or not.
    void process(const float* const* in, float* const* out, int frames);
    /// Forgets the sound in delay lines and filters. Only while the host has stopped calling `process`.
    virtual void reset() {}

    /// Has the next block start with `update(true)`.
    void requestReinit() { reinitPending = true; }
    /// The same, at that rate. One that is not a positive number is ignored.
    void setSampleRate(double rate);

    /// Applies a value of 0..1 to a position, with the relations between parameters. Never allocates.
    virtual void setParameter(int position, float normalized) = 0;
    /// A notice for the display about a parameter that has just been set. It is usually empty.
    std::string getStatusText(int position);
    /// Switches on or off as a recalled setting does: unlike the On-Off switch, it never counts as a press.
    virtual void restoreBypass(bool off) = 0;

    const std::deque<CParameter>& getParameters() const { return parameters; }
    int parameterCount() const { return static_cast<int>(parameters.size()); }
    /// Null when the pedal has no such parameter.
    CParameter* findParameter(int position);
    CParameter* findParameterByName(std::string_view name, int* position = nullptr);

    /// Factory presets, then user presets.
    std::span<const CPreset> getPresets() const { return presets; }
    const CPreset& currentPreset() const { return presets[currentPresetIndex]; }
    const CPreset* findPreset(int index) const;
    const CPreset* findPresetByName(std::string_view name) const;
    /// Only before the pedal is shared between threads.
    void addPreset(CPreset preset) { presets.push_back(std::move(preset)); }
    /// Ignores a preset that is missing or has the wrong number of values. Leaves the pedal on or off.
    void applyPreset(int index);
    void applyPresetByName(std::string_view name);

    /// Takes the host's tempo unless it is absurd. True when that changed the rate of a synced pedal.
    bool followHostTempo(double beatsPerMinute);
    double getTempo() const { return tempo; }

    /// One press of the tap key: every second press sets "Tempo" or "Rate" from the time since the first.
    void tapTempo(uint32_t nowMilliseconds);
    void setTapState(float state) { tapState = state; }
    float getTapState() const { return tapState; }

    std::atomic<bool> bypass = false;       ///< True while the pedal is switched off.
    std::atomic<bool> savedBypass = false;  ///< The state chosen with the switch, which tap and hold modes return to.
    /// The largest magnitudes of the last block, left and right.
    std::array<std::atomic<float>, 2> inPeaks = {}, outPeaks = {};

protected:
    /// The announced block size is not kept: hosts exceed it, so nothing may be sized by it.
    CQRVDSPAlgInterface(const PedalInfo& pedal, double initialSampleRate, int initialBlockSize);
    /// The last line of every pedal's constructor: runs the first `update(true)`.
    void initialise();

    /// Derives coefficients from the parameters; with `reinit`, also rebuilds all that depends on the sample rate.
    /// When it throws std::bad_alloc, the input passes through until a later `update(true)` succeeds.
    virtual void update(bool reinit) = 0;
    /// The sample loop. Denormals are flushed to zero while it runs, and the block is never empty.
    virtual void render(AudioBlock block) = 0;
    /// Runs in place of `render` for each block while the pedal is switched off.
    virtual void rest() {}
    virtual bool isSwitchedOff() const { return bypass; }

    CParameter& parameter(int position) { return parameters[position - 1]; }
    float value(int position) const { return parameters[position - 1].value(); }
    float normalizedValue(int position) const { return parameters[position - 1].normalizedValue(); }
    /// The selected entry of a list.
    int choice(int position) const { return static_cast<int>(value(position)); }

    /// The selected "Sync coeff" entry; 0 when it is "Off" or the pedal has none.
    int selectedDivision() const { return syncPosition ? choice(syncPosition) : 0; }

    /// Lowers a flag and tells whether it was up. Reads first, because a locked exchange in every block would be felt
    /// by the lightest pedals.
    static bool take(std::atomic<bool>& flag) { return flag && flag.exchange(false); }

    /// Changes only just before `update(true)`, so it always matches the pedal's buffers.
    double sampleRate = 0;

private:
    void catchUp();

    const PedalInfo info;
    std::atomic<bool> paramsChanged = false;
    std::atomic<bool> reinitPending = true;
    bool outOfMemory = false;

    std::deque<CParameter> parameters;
    int syncPosition = 0;
    std::vector<CPreset> presets;
    std::atomic<int> currentPresetIndex = 0;

    std::atomic<double> hostSampleRate = 44100;
    std::atomic<double> tempo = 120;
    std::atomic<float> tapState = 0;
    std::atomic<uint32_t> tapTick = 0;
};
