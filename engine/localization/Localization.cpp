/*
 * Serves translated text from one shared state that holds the current language and the tables
 * loaded so far. A lookup locks that state, loads the current language's table if it is not in
 * memory, copies the text out and unlocks. Warnings are collected as strings under the lock and
 * logged only afterwards, because log callbacks run on the writing thread and may call back into
 * these methods. The helpers in the unnamed namespace take no lock themselves and rely on the
 * public methods to hold it.
 */
#include "engine/localization/Localization.h"

#include "engine/assets/ContentRoot.h"
#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "engine/runtime/FrameSystems.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace engine {

namespace {

// One mutex guards all the other fields. It is not recursive, so code that holds it must not call
// a public method of Localization.
struct LocalizationState {
    std::mutex mutex;
    std::filesystem::path folder;
    std::string language{Localization::k_DefaultLanguage};
    std::map<std::string, TermTable, std::less<>> tables;
    std::set<std::string, std::less<>> warnedMissing; // "<language>\n<key>"
};

LocalizationState& State() {
    static LocalizationState state;
    // A fresh engine (the test world) starts with no tables and the default language.
    static const bool resetWithEngine = [] {
        // The static initialiser runs once, on the first use of the state, so a single hook is
        // registered however often State() is called.
        OnEngineReset([] { Localization::Reset(); });
        return true;
    }();
    (void)resetWithEngine;
    return state;
}

// The folder set by hand, else "localization" under the content root the engine boots from.
std::filesystem::path Folder(const LocalizationState& state) {
    return state.folder.empty() ? ContentRoot() / "localization" : state.folder;
}

std::filesystem::path TablePath(const LocalizationState& state, std::string_view language) {
    return Folder(state) / (std::string(language) + ".csv");
}

// Reads the language's table into memory when it is not there yet. Caller holds the lock; a warning to
// log is handed back so that it is written after the lock is released (log callbacks may translate).
const TermTable& EnsureTable(LocalizationState& state, std::string_view language, std::string& warning) {
    // The returned reference points into the map, so it may be used only while the lock is held:
    // AddLanguage or Reset on another thread could replace or drop the table.
    if (const auto it = state.tables.find(language); it != state.tables.end()) return it->second;
    const std::filesystem::path path = TablePath(state, language);
    std::ifstream file(path, std::ios::binary);
    TermTable table;
    if (!file) {
        // The table stays empty here and is still stored below, so the file is looked for, and its
        // absence reported, once. A file added later is not picked up until Reset clears the
        // tables.
        warning = "Localization: no term table for language \"" + std::string(language) + "\" (" +
                  path.string() + ")";
    } else {
        std::ostringstream text;
        text << file.rdbuf();
        // Parse may throw, and nothing has been stored by then, so the next use of this language
        // reads the file again.
        table = TermTable::Parse(text.str(), path.string());
    }
    return state.tables.emplace(std::string(language), std::move(table)).first->second;
}

// Copies the text into a string of its own, since the view from the table could dangle once the
// lock is released. The caller holds the lock.
std::optional<std::string> Find(LocalizationState& state, std::string_view key, std::string& warning) {
    const TermTable& table = EnsureTable(state, state.language, warning);
    if (const auto text = table.Find(key)) return std::string(*text);
    return std::nullopt;
}

void WriteWarning(const std::string& warning) {
    if (!warning.empty()) Log::Warning(warning);
}

} // namespace

std::filesystem::path Localization::sourceFolder() {
    std::lock_guard lock(State().mutex);
    return Folder(State());
}

void Localization::sourceFolder(std::filesystem::path folder) {
    std::lock_guard lock(State().mutex);
    State().folder = std::move(folder);
}

std::string Localization::currentLanguage() {
    std::lock_guard lock(State().mutex);
    return State().language;
}

void Localization::currentLanguage(std::string language) {
    auto& state = State();
    std::string warning;
    {
        std::lock_guard lock(state.mutex);
        // The table is loaded before the language is assigned, so an exception from parsing leaves
        // the old language in place. The assignment must also come second because it moves the
        // name away.
        EnsureTable(state, language, warning);
        state.language = std::move(language);
    }
    WriteWarning(warning);
}

std::vector<std::string> Localization::languages() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The set both sorts the names and merges a language that has a loaded table as well as a
    // file.
    std::set<std::string> names;
    for (const auto& [name, table] : state.tables)
        names.insert(name);
    std::error_code error;
    const std::filesystem::path folder = Folder(state);
    // The error_code overload makes a folder that does not exist count as "not a directory"
    // instead of throwing, which leaves just the tables in memory.
    if (std::filesystem::is_directory(folder, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.is_regular_file(error) && entry.path().extension() == ".csv")
                names.insert(entry.path().stem().string());
        }
    }
    return {names.begin(), names.end()};
}

void Localization::AddLanguage(std::string language, TermTable table) {
    std::lock_guard lock(State().mutex);
    // Entries in warnedMissing are kept, so a key already reported for this language stays quiet
    // even if the new table lacks it too.
    State().tables.insert_or_assign(std::move(language), std::move(table));
}

std::optional<std::string> Localization::TryGetTranslation(std::string_view key) {
    auto& state = State();
    std::string warning;
    std::optional<std::string> text;
    {
        std::lock_guard lock(state.mutex);
        text = Find(state, key, warning);
    }
    WriteWarning(warning);
    return text;
}

std::string Localization::GetTranslation(std::string_view key) {
    auto& state = State();
    std::string warning;
    std::string language;
    bool first = false;
    {
        std::lock_guard lock(state.mutex);
        if (auto text = Find(state, key, warning))
            return std::move(*text); // a table that was just found missing holds no term: no warning here
        // Copied under the lock because the message is written after it, when another thread may
        // have switched the language.
        language = state.language;
        // insert reports true in second only for a new entry, which limits the warning to the
        // first miss of this language and key.
        first = state.warnedMissing.insert(language + "\n" + std::string(key)).second;
    }
    WriteWarning(warning);
    if (first) Log::Warning("Localization: missing term \"" + std::string(key) + "\" (" + language + ")");
    return std::string(key);
}

std::string Localization::GetTranslation(std::string_view key, const LocalizationParameters& parameters) {
    // A missing key comes back as its own text, so placeholders inside the key are filled in as
    // well.
    return ApplyParameters(GetTranslation(key), parameters);
}

std::string Localization::ApplyParameters(std::string_view text, const LocalizationParameters& parameters) {
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // In "Save {[PERCENT]} now" open is 5 and close is 14, so the name is the 7 characters
        // from 7 on, and the scan goes on at 16. A marker that is never closed ends the loop, and
        // the rest is copied unchanged.
        const std::size_t open = text.find("{[", pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find("]}", open + 2);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 2, close - open - 2);
        // If a name is given twice, the first pair wins.
        const auto it = std::find_if(parameters.begin(), parameters.end(),
                                     [&](const auto& parameter) { return parameter.first == name; });
        result.append(text.substr(pos, open - pos));
        if (it != parameters.end())
            result.append(it->second);
        else
            result.append(text.substr(open, close + 2 - open));
        pos = close + 2;
    }
    result.append(text.substr(pos));
    return result;
}

void Localization::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.folder.clear();
    state.language = std::string(k_DefaultLanguage);
    state.tables.clear();
    state.warnedMissing.clear();
}

} // namespace engine
