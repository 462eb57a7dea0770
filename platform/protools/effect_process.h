#pragma once

#include <set>
#include <span>
#include <utility>
#include <vector>

#include "platform/protools/control.h"
#include "platform/protools/effect_group.h"

/// What a process is told when the host inserts it.
struct ProcessSetup {
    CEffectGroup& group;
    const CEffectType& type;
    HostServices host;
    int sampleRate;
    void* moduleHandle;
};

class CEffectProcessRTAS;
class CEffectProcessAS;

struct PlugInProcess {};

/// One inserted effect: its controls, meters and view. A plug-in derives from it virtually, and joins that with
/// CEffectProcessRTAS or CEffectProcessAS. Threads are as for the PlugInRoutines.
class CEffectProcess : public PlugInProcess {
public:
    virtual ~CEffectProcess() = default;

    /// Called once, before anything else.
    virtual void defineControls() = 0;
    int countControls() const { return static_cast<int>(controls.size()); }
    /// Null when there is no such control.
    const CPluginControl* findControl(int index) const;
    /// Stores the value and tells the host. An override applies it first.
    virtual int32_t applyControlValue(int index, int32_t value);

    virtual void handleHostMessage(uint32_t message, int32_t argument) = 0;
    virtual void readMeters(int32_t* values, bool* clips) = 0;
    bool takeClipIndicator() { return std::exchange(clipIndicator, false); }

    virtual ViewRect getViewRect() = 0;
    /// Moves the view into a window, or out of any, and creates it the first time.
    void moveView(const HostWindow* window);
    void drawView(const ViewRect& rect);
    virtual void reopenView() = 0;
    virtual void periodicIdle() = 0;

    /// Null unless the process is of that kind.
    virtual CEffectProcessRTAS* asRealtime() { return nullptr; }
    virtual CEffectProcessAS* asOffline() { return nullptr; }

    int channelCount() const { return setup.type.describe().outputs; }
    void* getModuleHandle() const { return setup.moduleHandle; }
    int16_t getVerticalOffset() const { return hostWindow.verticalOffset; }
    bool isKeyDown(HostKey key) const { return setup.host.isKeyDown(setup.host.context, key); }
    void yieldToHost() const { setup.host.idle(setup.host.context); }

protected:
    explicit CEffectProcess(const ProcessSetup& insertion) : setup(insertion) {}

    CEffectGroup& getGroup() const { return setup.group; }

    /// The first control gets index 1.
    void addControl(std::unique_ptr<CPluginControl> control) { controls.push_back(std::move(control)); }
    /// Follows every stored value, on the thread that wrote it.
    virtual void controlValueChanged(int index, int32_t value) = 0;
    /// 0 when there is none.
    int getMasterBypassControl() const;
    /// Opens or closes the gesture during which the host writes a control's automation.
    void setControlTouched(int index, bool touched);
    void setEditLock(bool locked) { editLock = locked; }

    void setClipIndicator() { clipIndicator = true; }

    virtual std::unique_ptr<CNoResourceView> createPluginView() = 0;
    /// Attaches the view, or with null detaches it. It may throw an error code of the operating system as a uint32_t.
    virtual void setHostWindow(const HostWindow* window) { hostWindow = window ? *window : HostWindow{}; }

    int32_t FicRegisterDirectMIDIClient(int level, DirectMidiClientRecord& record) const;
    int32_t FicUnRegisterDirectMIDIClient(DirectMidiClient* client) const;

    std::atomic<bool> renderingOffline = false;

private:
    const ProcessSetup setup;
    std::vector<std::unique_ptr<CPluginControl>> controls;
    std::set<int> touchedControls;
    bool editLock = false;
    bool clipIndicator = false;
    std::unique_ptr<CNoResourceView> rootView;
    HostWindow hostWindow = {};
};

class CEffectProcessRTAS : public virtual CEffectProcess {
public:
    /// Both arrays have one entry for each channel. The host may work in place.
    virtual void renderRTAS(const float* const* inputs, float* const* outputs, int frames) = 0;

    CEffectProcessRTAS* asRealtime() final { return this; }

protected:
    CEffectProcessRTAS() {}
};

class CEffectProcessAS : public virtual CEffectProcess {
public:
    /// Lends the host's records to `renderAudioSuite`, and returns its result.
    int render(ChannelRecord* const* inputRecords, ChannelRecord* const* outputRecords);

    CEffectProcessAS* asOffline() final { return this; }

protected:
    CEffectProcessAS() {}

    /// Returns the number of frames rendered.
    virtual int renderAudioSuite() = 0;

    /// Null when the host left that channel out.
    ChannelRecord* getInputChannel(size_t index) const { return index < inputs.size() ? inputs[index] : nullptr; }
    ChannelRecord* getOutputChannel(size_t index) const { return index < outputs.size() ? outputs[index] : nullptr; }

private:
    using Channels = std::span<ChannelRecord* const>;
    Channels inputs, outputs;
};
