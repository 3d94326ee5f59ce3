/*
 * Picks a format by falling through the sources in order and fills it with the arguments.
 */
#include "rpg/effects/CombatEffectDescription.h"

#include "core/helpers/LocalizationHelper.h"

#include <span>

namespace Corvane::RPG {

std::string CombatEffectDescription::Describe(const std::optional<std::string>& customFormat,
                                              std::string_view term, std::string_view fallback,
                                              std::initializer_list<engine::FormatArg> args) {
    std::string format;
    // The optional is tested, not its text, so a format that is present but empty still wins and
    // no translation is looked up.
    if (customFormat) {
        format = *customFormat;
    } else {
        format = LocalizationHelper::TryTranslateTerm(term).value_or(std::string(fallback));
    }
    return engine::FormatList(format, std::span<const engine::FormatArg>(args.begin(), args.size()));
}

} // namespace Corvane::RPG
