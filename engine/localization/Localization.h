#pragma once
#include "engine/localization/TermTable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Named parameters written into a text: {"PERCENT", "20"} turns "{[PERCENT]} off" into "20 off".
using LocalizationParameters = std::vector<std::pair<std::string, std::string>>;

// The localization library: term tables per language and the current language.
//
// - Sources: one CSV term table per language, "<source folder>/<language>.csv" (see TermTable for the
//   form); the game's source folder is "assets/localization". A language's table is read the first time
//   the language is needed and kept; tables may also be given in memory (AddLanguage). Until a folder is
//   set, the source folder is "localization" under the content root (engine::ContentRoot()).
// - Lookup is by exact key in the current language (default "English").
// - A key the current language does not hold gives the key itself, and the first such lookup of each
//   key in each language writes one warning: Localization: missing term "<key>" (<language>).
//   TryGetTranslation gives none instead, without a warning, for callers that have a fallback.
// - Named parameters are written "{[NAME]}" inside a text. ApplyParameters replaces each one whose name
//   is given by its value (inserted as it is, not scanned again); unknown ones stay as written.
// - Texts are returned as stored: no right-to-left reshaping, no line breaking.
// Safe from any thread.
class Localization {
public:
    static constexpr std::string_view k_DefaultLanguage = "English";

    static std::filesystem::path sourceFolder();
    static void sourceFolder(std::filesystem::path folder);

    // Sets the current language and reads its table when not yet read. A language without a table is
    // allowed (every lookup then misses) and logs one warning; a table that does not parse throws
    // ContentError and leaves the current language as it was.
    static std::string currentLanguage();
    static void currentLanguage(std::string language);

    // Languages with a table in memory or a file in the source folder, sorted.
    static std::vector<std::string> languages();

    // Gives a language its table in memory, replacing any earlier one.
    static void AddLanguage(std::string language, TermTable table);

    static std::optional<std::string> TryGetTranslation(std::string_view key);
    static std::string GetTranslation(std::string_view key);
    static std::string GetTranslation(std::string_view key, const LocalizationParameters& parameters);

    static std::string ApplyParameters(std::string_view text, const LocalizationParameters& parameters);

    // Back to the start state: no tables, default language, the default source folder, no warnings given.
    static void Reset();
};

} // namespace engine
