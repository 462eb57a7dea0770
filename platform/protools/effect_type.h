/*
 * Describes an effect to the host and holds the factory that makes its processes. A plug-in fills
 * in a type and hands it to its group; the host then gets a copy of the description, and
 * createProcess in entry.cpp calls the factory. The two derived classes fix the offline flag and
 * the way channels are counted.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/protools/abi.h"

// Only declared here, because effect_process.h itself includes this header by way of
// effect_group.h.
class CEffectProcess;
struct ProcessSetup;

using ProcessFactory = std::function<std::unique_ptr<CEffectProcess>(const ProcessSetup&)>;

/// An entry in the host's list of effects.
class CEffectType {
public:
    // `info.names` points into `names`, so a copied type would point into the text of another.
    CEffectType(const CEffectType&) = delete;
    virtual ~CEffectType() = default;

    // Assigned before c_str() is taken, as assignment may replace the buffer. For the same reason,
    // names should be set before the description is copied for the host.
    void setNames(std::string text) { info.names = (names = std::move(text)).c_str(); }
    // Only the pointer is kept, so the text must outlive the type.
    void setPageTables(const char* resourceName) { info.pageTables = resourceName; }
    void setPerTypeNumber(int number) { info.perTypeNumber = number; }
    // `property` is a bit number from 0 to 63; 3, for example, sets the bit worth 8.
    void declareProperty(int property) { info.properties |= uint64_t{1} << property; }
    void setProcessFactory(ProcessFactory factory) { createProcess = std::move(factory); }

    const EffectTypeInfo& describe() const { return info; }
    const ProcessFactory& processFactory() const { return createProcess; }

protected:
    CEffectType(uint32_t typeId, uint32_t productId, uint32_t categories, bool offline, int inputs, int outputs)
        : info{typeId, productId, categories, "", offline, inputs, outputs, 0, 0, ""} {}

private:
    EffectTypeInfo info;
    std::string names;
    ProcessFactory createProcess;
};

enum StemFormat { kStemMono, kStemStereo };

/// An effect that is inserted on a track and runs in real time.
class CEffectTypeRTAS final : public CEffectType {
public:
    CEffectTypeRTAS(uint32_t typeId, uint32_t productId, uint32_t categories, StemFormat input, StemFormat output)
        : CEffectType(typeId, productId, categories, false, channelsOf(input), channelsOf(output)) {}

private:
    static int channelsOf(StemFormat format) { return format == kStemStereo ? 2 : 1; }
};

/// An effect that renders a selection offline, from the AudioSuite menu.
class CEffectTypeAS final : public CEffectType {
public:
    CEffectTypeAS(uint32_t typeId, uint32_t productId, uint32_t categories, int inputs, int outputs)
        : CEffectType(typeId, productId, categories, true, inputs, outputs) {}
};
