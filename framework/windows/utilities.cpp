#include "framework/windows/utilities.h"

#include <windows.h>

#include <shellapi.h>

#include "framework/text.h"

bool openUrl(const std::string& target) {
    // Given nothing, the shell would open the current folder and call that a success.
    if (target.empty() || target.size() >= MAX_PATH) return false;
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", toWideString(target).c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

std::optional<std::wstring> readRegistryString(RegistryRoot root, const std::wstring& subKey,
                                               const std::wstring& valueName) {
    const HKEY rootKey = root == RegistryRoot::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    HKEY key;
    if (RegOpenKeyExW(rootKey, subKey.c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    wchar_t text[MAX_PATH + 1] = {};  // A stored string need not be terminated.
    DWORD type, size = MAX_PATH * sizeof(wchar_t);
    const LSTATUS status =
        RegQueryValueExW(key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
    return text;
}

std::wstring toWideString(const std::string& text) {
    std::wstring wide(text.size(), 0);
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

namespace {
std::string narrowed(const std::wstring& text, UINT codePage) {
    std::string narrow(3 * text.size(), 0);  // The most that any code page needs, UTF-8 included.
    narrow.resize(
        WideCharToMultiByte(codePage, 0, text.data(), text.size(), narrow.data(), narrow.size(), nullptr, nullptr));
    return narrow;
}
}  // namespace

std::string toNarrowString(const std::wstring& text) { return narrowed(text, CP_ACP); }

std::string ansiToUtf8(const std::string& text) { return narrowed(toWideString(text), CP_UTF8); }
