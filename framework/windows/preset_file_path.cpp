#include <windows.h>

#include <shlobj.h>

#include "framework/plug_in_interface.h"
#include "framework/windows/utilities.h"

namespace {
std::wstring documentsFolder() {
    constexpr wchar_t kShellFolders[] = LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)";
    const auto registered = readRegistryString(RegistryRoot::kCurrentUser, kShellFolders, L"Personal");
    if (registered && !registered->empty()) return *registered;

    wchar_t folder[MAX_PATH];
    return SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK ? folder : L"";
}
}  // namespace

std::string CQRVPlugInInterface::getPresetFilePath() {
    std::wstring folder = documentsFolder();
    if (folder.empty()) return {};
    for (const wchar_t* name : {L"\\Quorvane", L"\\PlugIn Presets"}) {
        folder += name;
        CreateDirectoryW(folder.c_str(), nullptr);  // Usually it is there already.
    }
    return toNarrowString(folder + L"\\Quorvane Diraru.qrvpreset");
}
