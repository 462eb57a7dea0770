#pragma once

#include "tests/support/plug_ins.h"
#include "tools/protools_host.h"

using enum ProToolsPlugIn::Kind;

/// The host's control for On-Off. Those for the parameters follow it.
inline constexpr int kBypassControl = 1;

/// Under Wine, the exports of the built DLL. Natively, the same code without its window, where the sanitizers see it.
ProToolsEntries proToolsEntries();

/// The control of a parameter, by the parameter's name.
int indexOf(ProToolsHost& host, std::string_view parameterName);
