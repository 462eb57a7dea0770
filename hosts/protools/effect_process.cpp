#include "hosts/protools/effect_process.h"

#include <cfloat>

#include "framework/tempo_sync.h"
#include "framework/text.h"
#include "hosts/protools/effect_group.h"

namespace {
constexpr int kFirstRegistrationLevel = 7;
/// What is left of a peak at the next reading of the meters.
constexpr float kMeterDecay = 0.7f;
constexpr double kMeterFullScale = 0x1p31;
}  // namespace

CQRVEffectProcess::CQRVEffectProcess(const PedalEntry& pedal, int sampleRate)
    : CQRVPlugInInterface(pedal.pedalId, pedal.createDsp(sampleRate, kBlockSize), getPresetFilePath()) {
    dsp->requestReinit();  // The first block starts from a clean state, with the controls as they are then.
}

CQRVEffectProcess::~CQRVEffectProcess() {
    delete customUI.exchange(nullptr);
    if (midiClient.client) unregisterMidiClient();
}

float CQRVEffectProcess::getParameter(int position) {
    const CPluginControl* control = findControl(toControlIndex(position));
    return control ? longToNormalized(control->value) : 0;
}

void CQRVEffectProcess::setParameterAutomated(int position, float normalized) {
    applyControlValue(toControlIndex(position), normalizedToLong(normalized));
}

void CQRVEffectProcess::controlValueChanged(int index, int32_t) {
    IEffectCustomUI* ui = customUI;
    if (ui && index > dsp->parameterCount()) ui->enableDisplayUpdates();
}

void CQRVEffectProcess::handleHostMessage(uint32_t message, int32_t argument) {
    if (IEffectCustomUI* ui = customUI) ui->disableDisplayUpdates();
    if (message != kMessageEditLock) return;
    setEditLock(argument != 0);
    for (int index = 1; index <= countControls(); ++index) {
        if (index != getMasterBypassControl()) setControlTouched(index, false);
    }
}

int32_t CQRVEffectProcess::registerMidiClient() {
    auto& group = static_cast<CQRVEffectGroup&>(getGroup());
    int clientIndex = pedalId;
    group.reserveClientIndex(clientIndex);

    int32_t result = kNoError;
    for (int level = kFirstRegistrationLevel; level >= 1; --level) {
        midiClient = {nullptr, level, clientIndex};
        result = FicRegisterDirectMIDIClient(level, midiClient);
        if (result == kNoError && midiClient.client) return kNoError;
    }
    midiClient = {};
    group.releaseClientIndex(clientIndex);
    return result == kNoError ? kErrorFailed : result;
}

void CQRVEffectProcess::unregisterMidiClient() {
    FicUnRegisterDirectMIDIClient(midiClient.client);
    static_cast<CQRVEffectGroup&>(getGroup()).releaseClientIndex(midiClient.clientIndex);
    midiClient = {};
}

std::optional<double> CQRVEffectProcess::hostTempo() const {
    if (midiClient.level < kMidiLevelWithTempo) return std::nullopt;
    double tempo = 0;
    return midiClient.client->getTempo(midiClient.client, &tempo) == kNoError ? std::optional(tempo) : std::nullopt;
}

void CQRVEffectProcess::syncToHostTempo() {
    const std::optional<double> tempo = hostTempo();
    if (!tempo || !dsp->followHostTempo(*tempo)) return;
    int position = 0;
    const CParameter* division = dsp->findParameterByName(kSyncName, &position);
    if (IEffectCustomUI* ui = customUI) ui->queueParameter(position, division->normalizedValue());
}

void CQRVEffectProcess::processBlock(const AudioBlock& block) {
    dsp->process(block.in.data(), block.out.data(), block.frames);
    const int firstHeard = channelCount() == 1 ? 1 : 0;
    for (int channel = 0; channel < channelCount(); ++channel) {
        meters[channel].level.store(dsp->outPeaks[firstHeard + channel], std::memory_order_relaxed);
    }
}

void CQRVEffectProcess::readMeters(int32_t* values, bool* clips) {
    for (int channel = 0; channel < channelCount(); ++channel) {
        Meter& meter = meters[channel];
        const float peak = std::max(meter.level.exchange(0), meter.hold);
        meter.hold = std::min(peak, FLT_MAX) * kMeterDecay;  // An infinite peak would never decay.
        clips[channel] = peak > 1;
        if (clips[channel]) {
            values[channel] = kMeterClipped;
            setClipIndicator();
        } else {
            values[channel] = static_cast<int32_t>(std::min<double>(peak * kMeterFullScale, INT32_MAX));
        }
    }
}

ViewRect CQRVEffectProcess::getViewRect() {
    if (!customUI) customUI = createCustomUI(*this).release();
    IEffectCustomUI* ui = customUI;
    return ui ? ui->getRect() : ViewRect{};
}

std::unique_ptr<CNoResourceView> CQRVEffectProcess::createPluginView() {
    const ViewRect rect = getViewRect();
    auto root = std::make_unique<CNoResourceView>(getGroup());
    CPlugInView* content = root->setContent("!NoUIView[('NoID')]", {0, 0, rect.bottom, rect.right});
    pluginView = static_cast<CQRVEffectView*>(content);
    pluginView->setCustomUI(customUI);
    return root;
}

void CQRVEffectProcess::setHostWindow(const HostWindow* window) {
    CEffectProcess::setHostWindow(window);
    IEffectCustomUI* ui = customUI;
    if (!ui) return;
    if (window) {
        ui->openWindow(window->handle);
        pluginView->setAttached(true);
        ui->setWindowPosition(ui->getRect());
    } else {
        ui->closeWindow();
        pluginView->setAttached(false);
    }
}

void CQRVEffectProcess::periodicIdle() {
    idleCustomUI();
    if (!renderingOffline) idleCustomUI();  // An offline render gives the editor turns of its own.
}

void CQRVEffectProcess::idleCustomUI() {
    if (IEffectCustomUI* ui = customUI) ui->idle();
}

void CQRVEffectProcess::reopenView() {
    if (IEffectCustomUI* ui = customUI) ui->requestEditorReopen();
}

CQRVEffectProcessSpecific::CQRVEffectProcessSpecific(const PedalEntry& pedal, const ProcessSetup& insertion)
    : CEffectProcess(insertion), CQRVEffectProcess(pedal, insertion.sampleRate) {
    presetFile.loadUserPresets(*dsp);
    dsp->applyPreset(0);
}

void CQRVEffectProcessSpecific::defineControls() {
    const std::string code = dsp->getName(true);
    addControl(std::make_unique<CPluginControl_OnOff>(kMasterBypassId, code + " Bypass\n" + code + "Bypass", false));
    for (const CParameter& parameter : dsp->getParameters()) {
        // Names that begin alike get the same id. Stored automation may rely on that.
        const std::string name(parameter.getName());
        addControl(std::make_unique<CPluginControl_Linear>(stringToFourCC(name), code + " " + name,
                                                           parameter.defaultNormalized()));
    }
    registerMidiClient();
}

int32_t CQRVEffectProcessSpecific::applyControlValue(int index, int32_t value) {
    const int position = toPosition(index);
    const float normalized = longToNormalized(value);
    IEffectCustomUI* ui = customUI;
    if (ui) ui->enableDisplayUpdates();
    dsp->setParameter(position, normalized);
    // Stored before it is shown, because the editor reads the controls back to see whether the preset was modified.
    const int32_t result = CEffectProcess::applyControlValue(index, value);
    if (ui) ui->setParameter(position, normalized);
    return result;
}

void CQRVEffectProcessSpecific::selectPreset(int index) {
    dsp->applyPreset(index);
    // The bypass control is left alone: writing it could count as a tap, or step the delay's hold mode.
    for (int position = 1; position <= dsp->parameterCount(); ++position) {
        setParameterAutomated(position, dsp->findParameter(position)->normalizedValue());
    }
    if (IEffectCustomUI* ui = customUI) ui->showCurrentPreset();
}
