#pragma once
#include "engine/base/Format.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::RPG {

// The description texts of the effect kinds: the caller's format, else the translation of the kind's
// term, else its fallback, filled by composite formatting ({0}, {1}, ...). Formats only ever reach the
// composite formatter.
struct CombatEffectDescription {
    static std::string Describe(const std::optional<std::string>& customFormat, std::string_view term,
                                std::string_view fallback, std::initializer_list<engine::FormatArg> args);
};

} // namespace Corvane::RPG
