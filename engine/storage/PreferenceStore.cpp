/*
 * Keeps typed preferences in a map in memory and mirrors them to one JSON file. The folder
 * constructor loads the file once, and a file that does not parse is moved aside rather than
 * ending the start. After that, reads and changes work on the map under one mutex, and a change
 * only marks the store dirty. Save turns the whole map into text and replaces the file when the
 * dirty flag is set.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStoreFile.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own struct, so threads do not share a static buffer as they
    // would with gmtime.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// "prefs.json.corrupt-<time>", with "-2", "-3"... when a file of that name is already there.
std::filesystem::path CorruptName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path name = base;
    for (int n = 2; std::filesystem::exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// The rename frees the store's file name, so a later Save makes a new file and leaves the damaged
// one for inspection. A rename that fails is logged, not thrown.
void SetAside(const std::filesystem::path& file, const std::string& reason) {
    const auto aside = CorruptName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("Preference store '" + file.string() + "' cannot be read (" + reason +
                   ") nor moved aside (" + error.message() + "); the store starts empty");
        return;
    }
    Log::Error("Preference store '" + file.string() + "' cannot be read (" + reason + "); it was moved to '" +
               aside.filename().string() + "' and the store starts empty");
}

// Takes no lock itself: the caller must hold the mutex while the map is searched and the value
// copied. Types are not converted, so an int request for a key holding 2.0f returns the fallback.
template <class T> T GetOr(const PreferenceStore::Values& values, std::string_view key, T fallback) {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}

} // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path folder) : m_Folder(std::move(folder)) {
    // Load reads m_Folder, which the initializer list has already set. No lock is needed, since no
    // other thread can have the object yet.
    Load();
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& folder) {
    return std::make_unique<PreferenceStore>(folder);
}

void PreferenceStore::Load() {
    const auto file = *m_Folder / k_FileName;
    std::optional<std::string> text;
    try {
        text = AtomicFile::Read(file);
    } catch (const std::exception& e) {
        SetAside(file, e.what());
        return;
    }
    // No file is the normal first run: the store stays empty and is not dirty.
    if (!text) return;
    std::vector<std::string> dropped;
    try {
        // The map is assigned only when the parse returns, so a FormatError leaves it empty.
        // Passing the list makes bad entries land there instead of failing the whole document.
        m_Values = storage::ParsePreferenceStore(*text, &dropped);
    } catch (const FormatError& e) {
        SetAside(file, e.what());
        return;
    }
    if (dropped.empty()) return;
    for (const auto& why : dropped)
        Log::Warning("Preference store '" + file.string() + "': dropped " + why +
                     "; it starts from its default");
    // The file as it was stays beside the store for a later look; the next save writes the rest.
    const auto aside = CorruptName(file);
    std::error_code error;
    // Copied, not renamed: the store's own file stays in place until a Save replaces it.
    std::filesystem::copy_file(file, aside, error);
    Log::Warning("Preference store '" + file.string() + "': " + std::to_string(dropped.size()) + " bad entr" +
                 (dropped.size() == 1 ? "y" : "ies") + " dropped, the other keys kept" +
                 (error ? " (the file could not be copied aside: " + error.message() + ")"
                        : "; the file as it was is kept as '" + aside.filename().string() + "'"));
    // The map now differs from the file, so the next Save must write even if no value is set
    // before it.
    m_Dirty = true;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(m_Mutex);
    return GetOr(m_Values, key, defaultValue);
}

// The mutex covers only the lookup and the note of the mismatch. The warning is logged after its
// release, so other threads do not wait on the log.
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::string held;
    {
        std::lock_guard lock(m_Mutex);
        const auto it = m_Values.find(key);
        if (it == m_Values.end()) return defaultValue;
        if (const float* value = std::get_if<float>(&it->second)) return *value;
        // A hand-edited "int" or "string" where a float belongs: say so once per key.
        if (!m_WarnedMismatch.insert(std::string(key)).second) return defaultValue;
        held = std::holds_alternative<std::int32_t>(it->second) ? "an int" : "a string";
    }
    Log::Warning("Preference '" + std::string(key) + "' holds " + held +
                 ", not a float; it reads as its default");
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(m_Mutex);
    const auto it = m_Values.find(key);
    if (it != m_Values.end())
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// The three typed setters end here. The key is looked up as a view, so a std::string is built for
// it only when it is new. Setting an equal value still marks the store dirty.
void PreferenceStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(m_Mutex);
    const auto it = m_Values.find(key);
    if (it != m_Values.end())
        it->second = std::move(value);
    else
        m_Values.emplace(std::string(key), std::move(value));
    m_Dirty = true;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    return m_Values.find(key) != m_Values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_Mutex);
    const auto it = m_Values.find(key);
    // Deleting a missing key changes nothing, so it does not cause a file write.
    if (it == m_Values.end()) return;
    m_Values.erase(it);
    m_Dirty = true;
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(m_Mutex);
    m_Values.clear();
    // The file is not deleted here; the next Save rewrites it with no entries.
    m_Dirty = true;
}

// The mutex is held through the file write, so no change can slip in between the dump and the
// clearing of m_Dirty and be taken for saved. Other calls that need the mutex wait meanwhile.
bool PreferenceStore::Save() {
    std::lock_guard lock(m_Mutex);
    if (!m_Folder) {
        if (!m_WarnedInMemory)
            Log::Warning("Preference store has no data folder; its values are kept in memory only");
        m_WarnedInMemory = true;
        return false;
    }
    // Nothing to write counts as success, and the file is not touched.
    if (!m_Dirty) return true;
    const auto file = *m_Folder / k_FileName;
    try {
        AtomicFile::Write(file, storage::DumpPreferenceStore(m_Values));
    } catch (const std::exception& e) {
        Log::Error("Preference store '" + file.string() + "' cannot be saved: " + e.what());
        return false;
    }
    m_Dirty = false;
    return true;
}

// For a store without a folder this stays true after the first change, because Save returns before
// it clears the flag.
bool PreferenceStore::hasUnsavedChanges() const {
    std::lock_guard lock(m_Mutex);
    return m_Dirty;
}

void PreferenceStore::SetMemoryOnlyReported() {
    std::lock_guard lock(m_Mutex);
    // Sets the flag that Save checks before its warning; Save still returns false.
    m_WarnedInMemory = true;
}

// The copy is made under the lock, so it shows one moment of the store and later changes do not
// reach it.
PreferenceStore::Values PreferenceStore::Snapshot() const {
    std::lock_guard lock(m_Mutex);
    return m_Values;
}

} // namespace engine
