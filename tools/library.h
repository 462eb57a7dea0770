#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tools/protools_host.h"
#include "tools/vst_host.h"

/// A loaded DLL. It stays loaded for as long as any copy lives.
class Library {
public:
    /// Throws when it cannot be loaded.
    explicit Library(const std::string& path);

    /// Where the build puts a deliverable such as "ReverbVst".
    static std::string pathOf(std::string_view deliverable);

    /// Throws when there is no such export.
    template <class Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(address(name));
    }

    /// The DLL must stay loaded until every instance made through this is closed.
    VstHost::Entry vstEntry() const { return find<AEffect*(audioMasterCallback)>("VSTPluginMain"); }
    ProToolsEntries proToolsEntries() const;

private:
    using Address = void (*)();
    Address address(const char* name) const;

    std::shared_ptr<void> module;
};
