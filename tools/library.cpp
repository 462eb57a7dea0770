/*
 * Loads a DLL, frees it when the last copy of its shared handle goes, and looks up exports by
 * name, throwing when either the load or a lookup fails.
 */
#include "tools/library.h"

#include <windows.h>

#include <stdexcept>

Library::Library(const std::string& path) {
    const HMODULE handle = LoadLibraryA(path.c_str());
    if (!handle) throw std::runtime_error("Cannot load " + path);
    module.reset(handle, FreeLibrary);
}

std::string Library::pathOf(std::string_view deliverable) { return DIST_DIR "/" + std::string(deliverable) + ".dll"; }

ProToolsEntries Library::proToolsEntries() const {
    // The order must follow the fields of ProToolsEntries. The raw handle at the end keeps nothing
    // loaded, so a copy of this Library must outlive the result.
    return {find<decltype(WinPlugInOpen)>("WinPlugInOpen"), find<decltype(NewPlugIn)>("NewPlugIn"),
            find<decltype(_PI_GetRoutineDescriptor)>("_PI_GetRoutineDescriptor"),
            find<decltype(WinPlugInClose)>("WinPlugInClose"), module.get()};
}

Library::Address Library::address(const char* name) const {
    const FARPROC found = GetProcAddress(static_cast<HMODULE>(module.get()), name);
    if (!found) throw std::runtime_error(std::string("The DLL does not export ") + name);
    return reinterpret_cast<Address>(found);
}
