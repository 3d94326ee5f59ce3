#pragma once
#include "core/helpers/LocalizationTerm.h"

#include <optional>
#include <string>
#include <string_view>

// Display texts of menus, buttons and message boxes, from the localization library.
class LocalizationHelper {
public:
    // The term's name (or its decimal number when it has none) as a string term.
    static std::string TranslateTerm(LocalizationTerm term);
    // Every "_" of the term becomes "-"; the result is looked up in the current language, without named
    // parameters. A missing term gives what the library gives for one: the key itself (with one warning).
    static std::string TranslateTerm(std::string_view term);
    // A null term throws ArgumentNullError.
    static std::string TranslateTerm(const char* term);

    // The same lookups, giving none for a missing term (no warning), for callers with a fallback text.
    static std::optional<std::string> TryTranslateTerm(LocalizationTerm term);
    static std::optional<std::string> TryTranslateTerm(std::string_view term);

    // The key a term is looked up under: "_" written as "-".
    static std::string TermKey(std::string_view term);
    static std::string TermKey(LocalizationTerm term);
};
