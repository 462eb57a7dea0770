/*
 * Runs a pedal block by block and brings changes made on other threads into the audio thread.
 * Setters store the new value first and then raise a flag; `process` lowers the flags in
 * `catchUp`, which calls the pedal's `update` before `render` needs the results. Presets, synced
 * host tempo and taps all end in those same flags. Peaks are measured before and after the block,
 * and the input passes through while the pedal is off or out of memory.
 */
#include "framework/dsp_alg_interface.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/tempo_sync.h"
#include "framework/text.h"

namespace {
constexpr double kMinHostTempo = 1, kMaxHostTempo = 1000;
// Two taps 20 s apart mean 3 beats per minute; a longer gap starts a new measurement.
constexpr uint32_t kLongestTapMilliseconds = 20'000;

/// Sets the SSE unit up for audio, and gives the host its own mode back. Denormals would make a fading tail cost many
/// times more than a note.
class AudioFloatMode {
public:
    // The initializer of `hostMode` runs before this body, so it still reads the host's mode. With
    // every exception masked, an overflow or a NaN cannot trap.
    AudioFloatMode() { _mm_setcsr(_MM_MASK_MASK | _MM_ROUND_NEAREST | _MM_FLUSH_ZERO_ON | kDenormalsAreZero); }
    ~AudioFloatMode() { _mm_setcsr(hostMode); }

private:
    static constexpr unsigned kDenormalsAreZero = 0x40;
    const unsigned hostMode = _mm_getcsr();
};

/// Skips samples that are NaN.
float peakOf(const float* samples, int count) {
    Quad even, odd;  // Two running maxima, so that neither waits for the other.
    int index = 0;
    for (; index + 8 <= count; index += 8) {
        even = max(abs(Quad::load(samples + index)), even);
        odd = max(abs(Quad::load(samples + index + 4)), odd);
    }
    for (; index < count; ++index) even = max(abs(Quad(samples[index])), even);
    even = max(even, odd);
    even = max(even, even.upperPair());
    return max(even, even.swapped()).left();
}

void measure(const float* const* channels, int frames, std::array<std::atomic<float>, 2>& peaks) {
    for (int channel : {0, 1}) peaks[channel].store(peakOf(channels[channel], frames), std::memory_order_relaxed);
}
}  // namespace

CQRVDSPAlgInterface::CQRVDSPAlgInterface(const PedalInfo& pedal, double initialSampleRate, int) : info(pedal) {
    const size_t count = info.parameters.size();
    for (const auto& [name, values] : info.presets) {
        addPreset({std::string(name), {values.begin(), values.begin() + count}, true});
    }
    // The first preset supplies the starting values, so the presets must be in place before this
    // loop. Each parameter is given the flag to raise when it is set.
    for (size_t i = 0; i < count; ++i) parameters.emplace_back(info.parameters[i], presets[0].values[i], paramsChanged);
    findParameterByName(kSyncName, &syncPosition);
    setSampleRate(initialSampleRate);
}

// The base constructor cannot do this, because the pedal's own `update` is not yet reachable from
// there.
void CQRVDSPAlgInterface::initialise() { catchUp(); }

std::string CQRVDSPAlgInterface::getName(bool shortForm) const {
    const std::string shortCode(info.shortCode);
    return shortForm ? shortCode : shortCode + " - " + std::string(info.name);
}

uint32_t CQRVDSPAlgInterface::effectId() const { return fourCC("k" + std::string(info.shortCode.substr(1)) + "1"); }

void CQRVDSPAlgInterface::process(const float* const* in, float* const* out, int frames) {
    const AudioFloatMode floatMode;
    const AudioBlock block = {{in[0], in[1]}, {out[0], out[1]}, std::max(frames, 0)};
    // Measured before rendering, which overwrites the input when `out` is the same memory.
    measure(in, frames, inPeaks);

    const bool off = isSwitchedOff();
    // Otherwise the flags stay up while the pedal is off, and the first block after switching on
    // catches up.
    if (!off || info.updatesWhileOff) catchUp();

    // Tested first, so that neither `rest` nor `render` works on buffers that a failed `update`
    // left half built.
    if (outOfMemory) {
        block.passThrough();
    } else if (off) {
        rest();
        block.passThrough();
    } else if (frames > 0) {
        render(block);
    }
    measure(out, frames, outPeaks);
}

void CQRVDSPAlgInterface::catchUp() {
    // The flags fall before the values are read: a change that arrives during `update` raises them again.
    const bool changed = take(paramsChanged);
    // After a failed allocation, a changed setting forces a full rebuild, since smaller buffers
    // may now fit.
    const bool reinit = take(reinitPending) || (changed && outOfMemory);
    if (!changed && !reinit) return;
    if (reinit) sampleRate = hostSampleRate;
    try {
        update(reinit);
        outOfMemory = false;
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
}

void CQRVDSPAlgInterface::setSampleRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0) return;
    // The rate is stored before the flag goes up, so a block that sees the flag also sees the
    // rate. A rate of 1000 becomes 4000.
    hostSampleRate = std::clamp(rate, kMinSampleRate, kMaxSampleRate);
    requestReinit();
}

std::string CQRVDSPAlgInterface::getStatusText(int position) {
    // While the host sets the speed, turning the speed knob is not heard; say so.
    const CParameter* moved = findParameter(position);
    const bool isSpeed = moved && (moved->getName() == kTempoName || moved->getName() == kRateName);
    return isSpeed && selectedDivision() != kSyncOff ? moved->getValueText(true, true) + " (Sync !)" : "";
}

CParameter* CQRVDSPAlgInterface::findParameter(int position) {
    // Position 0, the On-Off switch, gives null as well.
    return position >= 1 && position <= parameterCount() ? &parameter(position) : nullptr;
}

CParameter* CQRVDSPAlgInterface::findParameterByName(std::string_view name, int* position) {
    const auto found = std::ranges::find(parameters, name, &CParameter::getName);
    if (found == parameters.end()) return nullptr;
    if (position) *position = static_cast<int>(found - parameters.begin()) + 1;
    return &*found;
}

const CPreset* CQRVDSPAlgInterface::findPreset(int index) const {
    return index >= 0 && index < std::ssize(presets) ? &presets[index] : nullptr;
}

const CPreset* CQRVDSPAlgInterface::findPresetByName(std::string_view name) const {
    const auto found = std::ranges::find(presets, name, &CPreset::name);
    return found == presets.end() ? nullptr : &*found;
}

// Each `setValue` raises the flag after storing, so a block that starts halfway may run on a mix
// of old and new values, but a later block picks up the rest.
void CQRVDSPAlgInterface::applyPreset(int index) {
    const CPreset* preset = findPreset(index);
    if (!preset || preset->values.size() != parameters.size()) return;
    for (size_t i = 0; i < parameters.size(); ++i) {
        // A user preset comes from a file that anyone may have edited, and its values size buffers and index tables.
        parameters[i].setValue(preset->factory ? preset->values[i] : parameters[i].limit(preset->values[i]));
    }
    currentPresetIndex = index;
}

void CQRVDSPAlgInterface::applyPresetByName(std::string_view name) {
    if (const CPreset* preset = findPresetByName(name)) applyPreset(static_cast<int>(preset - presets.data()));
}

bool CQRVDSPAlgInterface::followHostTempo(double beatsPerMinute) {
    const bool plausible = beatsPerMinute >= kMinHostTempo && beatsPerMinute <= kMaxHostTempo;
    if (!plausible || beatsPerMinute == tempo) return false;
    // Kept even while sync is off, so that it is current when a division is chosen later. NaN
    // never gets here, as it fails both comparisons.
    tempo = beatsPerMinute;
    if (selectedDivision() == kSyncOff) return false;
    paramsChanged = true;
    return true;
}

void CQRVDSPAlgInterface::tapTempo(uint32_t nowMilliseconds) {
    // Unsigned subtraction survives the wrap of the tick count: from 4294967040 to 244 is still
    // 500 ms.
    const uint32_t interval = nowMilliseconds - tapTick.exchange(nowMilliseconds);
    // An armed state makes this the first tap of a pair. A press that comes too late also becomes
    // a first tap, so the next one can complete the measurement.
    const bool startsMeasurement = tapState == kTapArmed || interval == 0 || interval > kLongestTapMilliseconds;
    tapState = startsMeasurement ? 0 : kTapArmed;
    if (startsMeasurement) return;

    // An interval of 500 ms gives 120 beats per minute, or a rate of 2 per second.
    const double beatsPerMinute = 60'000.0 / interval;
    if (CParameter* tapped = findParameterByName(kTempoName)) tapped->setValue(beatsPerMinute);
    if (CParameter* tapped = findParameterByName(kRateName)) tapped->setValue(beatsPerMinute / 60);
}
