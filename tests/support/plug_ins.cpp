/*
 * Turns a pedal, or its model code, into an entry from which a VstHost starts the plug-in: out of
 * a built DLL on Windows, out of the linked-in adapter elsewhere.
 */
#include "tests/support/plug_ins.h"

#ifdef _WIN32
#include <map>

#include "tools/library.h"

VstHost::Entry plugIn(const PedalEntry& pedal) {
    // Libraries stay loaded until exit, one for each pedalId.
    static std::map<int, Library> loaded;
    return loaded.try_emplace(pedal.pedalId, Library::pathOf(pedal.deliverable)).first->second.vstEntry();
}
#else
#include "hosts/vst/omni_plug_in.h"

VstHost::Entry plugIn(const PedalEntry& pedal) {
    return [pedal](audioMasterCallback host) { return (new CQRVOmniPlugIn(host, pedal, ""))->getAeffect(); };
}
#endif

VstHost::Entry plugIn(std::string_view modelCode) {
    const PedalEntry* pedal = findPedal(modelCode);
    if (!pedal) throw std::invalid_argument("No pedal " + std::string(modelCode));
    return plugIn(*pedal);
}
