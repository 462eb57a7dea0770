#pragma once

#include <optional>

#include "framework/dsp_alg_interface.h"
#include "framework/tempo_sync.h"

/// What pedals derive from. Adds the On-Off switch, and tap mode, in which that switch taps the tempo instead.
class CQRVParRelations : public CQRVDSPAlgInterface {
public:
    void setParameter(int position, float normalized) override;
    void restoreBypass(bool off) override;

protected:
    CQRVParRelations(const PedalInfo& pedal, double initialSampleRate, int initialBlockSize);

    /// The selected division of the host's tempo, in cycles per minute; nothing while sync is "Off".
    std::optional<double> syncedTempo() const;
    /// The same in cycles per second.
    std::optional<double> syncedHertz() const;

private:
    bool inTapMode() const { return tapPosition && choice(tapPosition) == 1; }
    /// Arms the tap key or gives the switch its usual job back, as "Tap" now says.
    void followTapMode();

    int tapPosition = 0;  ///< 0 when the pedal has no "Tap".
};

enum BpmDelayMode {
    kModeNormal,     ///< An echo.
    kModeBypassing,  ///< Hold: the input passes and the loops are emptied.
    kModeSampling,   ///< Hold: the loops record.
    kModePlaying,    ///< Hold: the loops repeat what they have.
};

/// The delay's relations: with Decay at its maximum, the On-Off switch steps through the hold modes of a looper.
class CQRVBPMParRelations : public CQRVParRelations {
public:
    enum Position { kEffectLevel = 1, kTempo, kDecay, kStereo, kMode, kSync, kTap };

    void setParameter(int position, float normalized) override;
    void restoreBypass(bool off) override;

    BpmDelayMode getMode() const { return mode; }
    void setMode(BpmDelayMode newMode);

protected:
    using CQRVParRelations::CQRVParRelations;

    bool isSwitchedOff() const override { return bypass || mode == kModeBypassing; }

    /// Raised on entering kModeSampling. The audio thread owns the loops, so it is the one to wipe them.
    std::atomic<bool> samplingStarted = false;

private:
    bool isHolding() const { return mode != kModeNormal; }
    void setHolding(bool hold);

    std::atomic<BpmDelayMode> mode = kModeNormal;
};
