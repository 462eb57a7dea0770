/*
 * Supplies the entry points for a ProToolsHost, from the built DLL on Windows and from linked-in
 * code elsewhere, and finds a control's index by its parameter's name.
 */
#include "tests/support/protools.h"

#ifdef _WIN32
#include "tools/library.h"

ProToolsEntries proToolsEntries() {
    static const Library library(Library::pathOf("StompSuiteRtas"));
    return library.proToolsEntries();
}
#else
#include "hosts/protools/effect_process.h"

std::string CQRVPlugInInterface::getPresetFilePath() { return ""; }
std::unique_ptr<IEffectCustomUI> createCustomUI(CQRVEffectProcess&) { return nullptr; }

ProToolsEntries proToolsEntries() {
    return {WinPlugInOpen, NewPlugIn, _PI_GetRoutineDescriptor, WinPlugInClose, nullptr};
}
#endif

int indexOf(ProToolsHost& host, std::string_view parameterName) {
    for (int index = 1; index <= host.countControls(); ++index) {
        const std::string_view name = host.control(index).names;
        // Only what follows the first space is compared, so "2 Gain" matches Gain. Without a
        // space, npos + 1 wraps to 0 and the whole name counts.
        if (name.substr(name.find(' ') + 1) == parameterName) return index;
    }
    throw std::invalid_argument("No control for " + std::string(parameterName));
}
