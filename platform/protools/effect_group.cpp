/*
 * Keeps `typeCount` equal to the length of `types`, so that the bounds check in `getType` and the
 * description copied by NewPlugIn agree with what was registered.
 */
#include "platform/protools/effect_group.h"

const CEffectType* CEffectGroup::getType(int index) const {
    return index >= 0 && index < info.typeCount ? types[index].get() : nullptr;
}

const CEffectType* CEffectGroup::findType(uint32_t typeId) const {
    // If two types share an id, the one added first is found.
    for (const auto& type : types) {
        if (type->describe().typeId == typeId) return type.get();
    }
    return nullptr;
}

ViewFactory CEffectGroup::findView(std::string_view className) const {
    const auto found = views.find(className);
    return found == views.end() ? nullptr : found->second;
}

void CEffectGroup::setManufacturer(const char* name, uint32_t id) {
    info.manufacturer = name;
    info.manufacturerId = id;
}

void CEffectGroup::setNames(const char* names, int version) {
    info.names = names;
    info.version = version;
}

void CEffectGroup::addEffectType(std::unique_ptr<CEffectType> type) {
    // Counted after push_back, so that the count still matches the list if that throws.
    types.push_back(std::move(type));
    ++info.typeCount;
}
