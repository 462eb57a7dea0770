/*
 * Describes the plug-in group to the host and registers three effect types for each pedal in
 * PedalRegistry: stereo and mono RTAS types and a two-channel CEffectTypeAS. The group's
 * constructor sets its names and version, and registerEffectTypes() walks the registry. Each type
 * carries a factory that creates a process for its pedal when called.
 */
#include "hosts/protools/effect_group.h"

#include "framework/text.h"
#include "hosts/protools/effect_view.h"
#include "hosts/protools/rendering.h"

namespace {
constexpr int kVersion = 106;
constexpr int kGroupProperty = 14;
constexpr int kTypeProperties[] = {48, 55};

template <class Process>
ProcessFactory createEffectProcess(const PedalEntry& pedal) {
    // The pedal is captured by reference, so its entry must live as long as the factory does.
    return [&pedal](const ProcessSetup& setup) { return std::make_unique<Process>(pedal, setup); };
}

/// Only the pedal knows its title. At the lowest rate its buffers are smallest.
std::string namesOf(const PedalEntry& pedal) {
    // This DSP exists only to be asked for its two names and is destroyed on return.
    const auto dsp = pedal.createDsp(CQRVDSPAlgInterface::kMinSampleRate, CQRVEffectProcess::kBlockSize);
    return dsp->getName(false) + "\n" + dsp->getName(true);
}
}  // namespace

std::unique_ptr<CEffectGroup> createEffectGroup() { return std::make_unique<CQRVEffectGroupSpecific>(); }

void CQRVEffectGroup::initializeGroup() { registerView("NoUIView", CQRVEffectView::create); }

void CQRVEffectGroup::reserveClientIndex(int& index) {
    // Zero is never handed out. The caller's index is changed in place to the first free one: with
    // 1 and 2 taken, asking for 0 or 1 gives 3.
    if (index == 0) index = 1;
    while (!clientIndices.insert(index).second) ++index;
}

CQRVEffectGroupSpecific::CQRVEffectGroupSpecific() {
    setManufacturer("Quorvane", fourCC("Qvrn"));
    setNames("Quorvane Diraru\nQrvDiraru\nQrvP", kVersion);
    declareProperty(kGroupProperty);
}

void CQRVEffectGroupSpecific::registerEffectTypes() {
    for (const PedalRegistration& registration : PedalRegistry) {
        // Every model code in the registry must belong to a known pedal, because the result is
        // dereferenced directly.
        createEffectTypes(*findPedal(registration.modelCode), registration);
    }
}

void CQRVEffectGroupSpecific::createEffectTypes(const PedalEntry& pedal, const PedalRegistration& registration) {
    const std::string code(pedal.modelCode), names = namesOf(pedal);
    // The suffix supplies the fourth character, so model codes are three characters long. The
    // types below use typeId and the two numbers after it, which must not meet those of another
    // pedal.
    const uint32_t typeId = fourCC(code + "R"), productId = fourCC(code + "P"), category = registration.category;

    // Each type is set up completely before it is handed to the group, which then owns it.
    const auto add = [&](std::unique_ptr<CEffectType> type, const char* pageTables, ProcessFactory factory) {
        type->setNames(names);
        type->setPerTypeNumber(registration.perTypeNumber);
        type->setPageTables(pageTables);
        for (int property : kTypeProperties) type->declareProperty(property);
        type->setProcessFactory(std::move(factory));
        addEffectType(std::move(type));
    };
    add(std::make_unique<CEffectTypeRTAS>(typeId, productId, category, kStemStereo, kStemStereo), "StereoPageTables",
        createEffectProcess<CQRVEffectProcessRTAS>(pedal));
    add(std::make_unique<CEffectTypeRTAS>(typeId + 1, productId, category, kStemMono, kStemMono), "MonoPageTables",
        createEffectProcess<CQRVEffectProcessRTAS>(pedal));
    add(std::make_unique<CEffectTypeAS>(typeId + 2, productId, category, 2, 2), "StereoPageTables",
        createEffectProcess<CQRVEffectProcessAS>(pedal));
}
