/*
 * Decides what the On-Off switch does: set the bypass, tap the tempo, or step a looper through its
 * hold modes. `savedBypass` keeps the on/off choice while the switch has another job, and `bypass`
 * is restored from it afterwards. The looper class deals with its special cases first and leaves
 * the rest to its base class.
 */
#include "framework/par_relations.h"

#include <chrono>

namespace {
uint32_t millisecondTick() {
    using namespace std::chrono;
    // Cut to 32 bits, the count wraps after about 49.7 days, which the subtraction in `tapTempo`
    // allows for.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
}  // namespace

CQRVParRelations::CQRVParRelations(const PedalInfo& pedal, double initialSampleRate, int initialBlockSize)
    : CQRVDSPAlgInterface(pedal, initialSampleRate, initialBlockSize) {
    findParameterByName(kTapName, &tapPosition);
}

void CQRVParRelations::setParameter(int position, float normalized) {
    if (position == kOnOff && inTapMode()) {
        tapTempo(millisecondTick());
    } else if (position == kOnOff) {
        restoreBypass(normalized != 0);
    } else if (CParameter* target = findParameter(position)) {
        target->setNormalizedValue(normalized);
        if (position == tapPosition) followTapMode();
    }
}

void CQRVParRelations::restoreBypass(bool off) { bypass = savedBypass = off; }

std::optional<double> CQRVParRelations::syncedTempo() const {
    const int division = selectedDivision();
    if (division == kSyncOff) return std::nullopt;
    return syncMultiplier(division) * getTempo();
}

std::optional<double> CQRVParRelations::syncedHertz() const {
    const std::optional<double> perMinute = syncedTempo();
    return perMinute ? std::optional(*perMinute / 60) : std::nullopt;
}

void CQRVParRelations::followTapMode() {
    const bool tapping = inTapMode();
    setTapState(tapping ? kTapArmed : 0);
    if (!tapping) bypass = savedBypass.load();
}

void CQRVBPMParRelations::setParameter(int position, float normalized) {
    if (position == kOnOff && isHolding()) {
        const BpmDelayMode current = mode;
        // Presses go from bypassing to sampling to playing and back to bypassing, whatever
        // `normalized` is.
        setMode(current == kModePlaying ? kModeBypassing : static_cast<BpmDelayMode>(current + 1));
        return;
    }
    // Cancelling tap mode restores the saved on/off state, which must not silence a loop when a program re-sends Tap.
    if (position == kTap && mode >= kModeSampling) return;
    // The switch can do only one job, so tap mode cannot be entered while holding.
    CQRVParRelations::setParameter(position, position == kTap && isHolding() ? 0 : normalized);
    // Only the exact top value holds; any lower one returns to the echo.
    if (position == kDecay) setHolding(normalized == 1);
}

void CQRVBPMParRelations::restoreBypass(bool off) {
    savedBypass = off;
    // While holding, the choice is only noted, and `setMode` applies it on the return to normal.
    if (!isHolding()) bypass = off;
}

void CQRVBPMParRelations::setMode(BpmDelayMode newMode) {
    // Raised before the mode changes, so that the request to wipe the loops is already made when
    // sampling mode becomes visible.
    if (newMode == kModeSampling) samplingStarted = true;
    mode = newMode;
    bypass = newMode == kModeNormal ? savedBypass.load() : newMode == kModeBypassing;
}

void CQRVBPMParRelations::setHolding(bool hold) {
    // Decay sent again at its top must not interrupt a running loop.
    if (hold == isHolding()) return;
    // Clearing Tap copies `savedBypass` into `bypass`, so it has to come before `setMode`, which
    // sets the final state.
    if (hold) CQRVParRelations::setParameter(kTap, 0);
    setMode(hold ? kModeBypassing : kModeNormal);
}
