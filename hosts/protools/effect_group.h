#pragma once

#include <set>

#include "diraru/pedal_table.h"
#include "hosts/protools/pedal_registry.h"
#include "platform/protools/effect_group.h"

/// The suite as the host sees it. Its processes share nothing but the direct-MIDI client indices.
class CQRVEffectGroup : public CEffectGroup {
public:
    void initializeGroup() override;

    /// Takes the first free index from `index` on, or from 1 when that is 0, and writes it back.
    void reserveClientIndex(int& index);
    void releaseClientIndex(int index) { clientIndices.erase(index); }

private:
    std::set<int> clientIndices;
};

class CQRVEffectGroupSpecific final : public CQRVEffectGroup {
public:
    CQRVEffectGroupSpecific();

    void registerEffectTypes() override;

private:
    /// Stereo realtime, mono realtime and offline, under three consecutive type ids.
    void createEffectTypes(const PedalEntry& pedal, const PedalRegistration& registration);
};
