#pragma once

#include <optional>
#include <string_view>

/// TinyXML recurses once per level of nesting, so a hostile file could overflow the host's stack. This lets through
/// only shallow UTF-8 whose tags TinyXML is sure to see exactly as they were counted here.
///
/// Returns what follows the declaration, or nothing when the text is not safe to parse.
std::optional<std::string_view> screenXml(std::string_view text);
