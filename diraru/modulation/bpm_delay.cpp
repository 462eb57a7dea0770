#include "diraru/modulation/bpm_delay.h"

#include <utility>

#include "framework/units.h"

namespace {
constexpr float kDoublingTempo = 1200;  // The top of Tempo is not a tempo, but a doubling of 20 ms.
constexpr int kDoublingsPerMinute = 3000;
constexpr float kHoldDecay = 20;

constexpr std::string_view kModes[] = {"Mono", "Stereo"};

constexpr ParameterInfo kParameters[] = {
    percent("Effect Level"),
    linear(kTempoName, 20, kDoublingTempo, "BPM"),
    logarithmic("Decay", 0.02, kHoldDecay, "s", 1),
    linear("Stereo", 0, 100, ""),
    list("Mode", kModes),
    syncDivision(),
    tapMode(),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {50, 160, 1.62, 50}},             //
    {"Ridge Rhythm", {36, 160, 0.1, 50}},         //
    {"Slow solo", {23, 160, 0.1, -18}},           //
    {"Double sound", {54, 1200.0001, 0.02, 50}},  //
    {"Hold on", {57, 100, 20.01, 50}},            //
};
constexpr PedalInfo kPedal = {"K13", "BPM Delay", kParameters, kPresets, /*updatesWhileOff=*/true};

/// These two bound the memory that a slow song can ask for.
constexpr float kSlowestTempo = 5;
constexpr double kLongestAllocationSeconds = 24;

/// In mono, a balance this close to the middle is the middle.
constexpr float kCentreDetent = 3;

/// The gain for each pass that lets the echoes fall by 60 dB in the decay time. Under one pass, they sound only once.
float feedbackFor(float decaySeconds, double loopSeconds) {
    if (decaySeconds == kHoldDecay) return 1;
    const double passes = decaySeconds / loopSeconds;
    return passes >= 1 ? dbToGain(-60 / passes) : 0;
}
}  // namespace

void CQRVBPMDelayDSP::Loop::allocate(int capacity) {
    *this = {};  // Frees the old buffer first, since both at once may not fit.
    samples.resize(capacity);
}

void CQRVBPMDelayDSP::Loop::setLength(int newLength) {
    // What lies beyond the old end may be minutes old.
    if (newLength > length) std::fill(samples.begin() + length, samples.begin() + newLength, 0.0f);
    length = newLength;
    if (position >= length) position = 0;
}

CQRVBPMDelayDSP::CQRVBPMDelayDSP(double initialSampleRate, int initialBlockSize)
    : CQRVBPMParRelations(kPedal, initialSampleRate, initialBlockSize) {
    initialise();
}

void CQRVBPMDelayDSP::update(bool reinit) {
    updateBeatLength(reinit);
    feedback = feedbackFor(value(kDecay), even.length / sampleRate);
    updateWeights();
}

void CQRVBPMDelayDSP::updateBeatLength(bool reinit) {
    const int division = selectedDivision();
    const float beatsPerMinute = std::max<float>(syncedTempo().value_or(value(kTempo)), kSlowestTempo);
    const int beat = std::max(static_cast<int>(sampleRate * 60 / beatsPerMinute), 1);
    const bool doubling = division == kSyncOff && beatsPerMinute == kDoublingTempo;
    const int length = doubling ? static_cast<int>(sampleRate * 60) / kDoublingsPerMinute : beat;

    const bool wideRange = division > kSyncOff && division < kSync1_16T;
    const bool fits = length <= allocatedLength && (doubling || length >= minimumLength);
    if (reinit || wideRange != longBuffers || !fits) allocateLoops(beat, wideRange);

    oddOutward.setLength(length);
    oddReturn.setLength(length);
    even.setLength(2 * length);
}

/// Leaves room on both sides of the beat, so that the echoes survive a change of tempo or division.
void CQRVBPMDelayDSP::allocateLoops(int beat, bool wideRange) {
    longBuffers = wideRange;
    minimumLength = beat / (wideRange ? 12 : 2);
    allocatedLength = std::min(beat * (wideRange ? 6 : 2), static_cast<int>(kLongestAllocationSeconds * sampleRate));
    oddOutward.allocate(allocatedLength);
    oddReturn.allocate(allocatedLength);
    even.allocate(2 * allocatedLength);
}

void CQRVBPMDelayDSP::updateWeights() {
    const bool stereo = choice(kMode) != 0;
    const float knob = value(kStereo);
    const float balance = std::abs(knob - 50) <= kCentreDetent ? 0.5f : knob / 100;
    const float rightShare = stereo ? (100 + knob) / 200 : balance;
    const float echoLevel = value(kEffectLevel) / 100 * 0.5f;
    oddWeights = echoLevel * Stereo(1 - rightShare, rightShare);
    evenWeights = stereo ? oddWeights.swapped() : oddWeights;
}

void CQRVBPMDelayDSP::render(AudioBlock block) {
    const BpmDelayMode holdMode = getMode();
    if (take(clearPending)) clearBuffers();
    if (take(samplingStarted)) {
        oddOutward.clear();
        even.clear();
    }
    active = true;

    for (int start = 0; start < block.frames;) {
        const AudioBlock run = block.slice(start, std::min(oddOutward.framesBeforeWrap(), even.framesBeforeWrap()));
        echo(run, holdMode);
        for (Loop* loop : {&oddOutward, &oddReturn, &even}) loop->advance(run.frames);
        start += run.frames;
    }
}

/// For a run of frames in which no loop wraps.
void CQRVBPMDelayDSP::echo(AudioBlock run, BpmDelayMode holdMode) {
    const float kept = holdMode == kModeSampling ? 0 : feedback;
    const bool listening = holdMode != kModePlaying;
    float *outward = oddOutward.head(), *returning = oddReturn.head(), *evenBeat = even.head();
    for (int index = 0; index < run.frames; ++index) {
        const Stereo dry = run.read(index);
        const float input = listening ? dry.left() + dry.right() : 0;
        const float oddEcho = outward[index], evenEcho = evenBeat[index];
        outward[index] = kept * returning[index] + input;
        returning[index] = oddEcho;
        evenBeat[index] = kept * evenEcho + input;
        run.write(index, dry + oddWeights * oddEcho + evenWeights * evenEcho);
    }
}

void CQRVBPMDelayDSP::rest() {
    if (std::exchange(active, false)) clearBuffers();
}

void CQRVBPMDelayDSP::clearBuffers() {
    for (Loop* loop : {&oddOutward, &oddReturn, &even}) loop->clear();
}
