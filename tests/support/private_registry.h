/*
 * Keeps tests away from the user's registry and documents. PrivateRegistry creates a scratch key
 * and redirects a root key to it for this process until it is destroyed. PrivateDocuments builds
 * on that: it makes a folder and names it in the redirected registry, so it must be alive before a
 * plug-in looks up the path.
 */
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

/// While it lives, this process alone sees an empty registry in place of one root key.
class PrivateRegistry {
public:
    explicit PrivateRegistry(HKEY rootKey) : root(rootKey) {
        static int count = 0;
        // The process ID and a counter keep the names of concurrent processes and of several
        // objects apart, as in 1234.1 and 1234.2.
        const std::string name =
            "Software\\Tests " + std::to_string(GetCurrentProcessId()) + "." + std::to_string(++count);
        RegCreateKeyExA(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr);
        RegOverridePredefKey(root, key);
    }
    PrivateRegistry(const PrivateRegistry&) = delete;
    ~PrivateRegistry() {
        // The redirection ends first, while the scratch key is still open.
        RegOverridePredefKey(root, nullptr);
        RegDeleteTreeA(key, nullptr);
        RegCloseKey(key);
    }

    void set(const wchar_t* subKey, const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ) {
        HKEY parent;
        RegCreateKeyExW(key, subKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &parent, nullptr);
        // The size is in bytes and counts the terminating null: two characters take 6 bytes.
        RegSetValueExW(parent, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                       (text.size() + 1) * sizeof(wchar_t));
        RegCloseKey(parent);
    }

private:
    const HKEY root;
    HKEY key = nullptr;
};

/// While it lives, the plug-ins in this process take an empty temporary folder for the user's documents.
class PrivateDocuments {
public:
    PrivateDocuments() {
        std::filesystem::create_directories(folder);
        registry.set(LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)", L"Personal", folder);
    }
    ~PrivateDocuments() { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("documents-" + std::to_string(GetCurrentProcessId()));
    const std::filesystem::path presetFile = folder / "Quorvane" / "PlugIn Presets" / "Quorvane Diraru.qrvpreset";

private:
    PrivateRegistry registry{HKEY_CURRENT_USER};
};
