#pragma once

#include <optional>
#include <string>
#include <string_view>

/// TinyXML recurses once per level of nesting, so a hostile file could overflow the host's stack. This lets through
/// only shallow UTF-8 whose tags TinyXML is sure to see exactly as they were counted here.
///
/// Returns the text for TinyXML to parse, which is `text` without its processing instructions (the declaration among
/// them), or nothing when it is not safe to parse.
std::optional<std::string> screenXml(std::string_view text);
