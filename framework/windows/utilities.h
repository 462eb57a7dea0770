#pragma once

#include <optional>
#include <string>

/// Opens a web address or a file with the shell.
bool openUrl(const std::string& target);

enum class RegistryRoot { kLocalMachine, kCurrentUser };

/// A string value from the 64-bit view of the registry, where installers and the shell write.
std::optional<std::wstring> readRegistryString(RegistryRoot root, const std::wstring& subKey,
                                               const std::wstring& valueName);

/// Between the ANSI code page and UTF-16.
std::wstring toWideString(const std::string& text);
std::string toNarrowString(const std::wstring& text);
