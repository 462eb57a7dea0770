#pragma once

#include <map>
#include <vector>

#include "platform/protools/effect_type.h"
#include "platform/protools/view.h"

/// Everything that one DLL offers the host.
class CEffectGroup {
public:
    virtual ~CEffectGroup() = default;

    /// The entry calls these two once, in this order.
    virtual void initializeGroup() = 0;
    virtual void registerEffectTypes() = 0;

    const GroupInfo& describe() const { return info; }
    /// All three are null when there is no such thing.
    const CEffectType* getType(int index) const;
    const CEffectType* findType(uint32_t typeId) const;
    ViewFactory findView(std::string_view className) const;

protected:
    /// The texts given to these must outlive the group.
    void setManufacturer(const char* name, uint32_t id);
    void setNames(const char* names, int version);
    void registerView(std::string_view className, ViewFactory factory) { views[className] = factory; }

    void declareProperty(int property) { info.properties |= uint64_t{1} << property; }
    void addEffectType(std::unique_ptr<CEffectType> type);

private:
    GroupInfo info = {};
    std::vector<std::unique_ptr<CEffectType>> types;
    std::map<std::string_view, ViewFactory> views;
};

/// The plug-in defines this, and NewPlugIn calls it.
std::unique_ptr<CEffectGroup> createEffectGroup();
