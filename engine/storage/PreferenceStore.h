#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The device's key-value preference store: one int (32-bit), float (32-bit) or string per key.
// Writes are visible at once to every reader; they stay in memory until Save writes the whole store
// to "prefs.json" in its folder, atomically. Thread-safe.
class PreferenceStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    static constexpr const char* k_FileName = "prefs.json";

    // A store that lives in memory only (Save keeps nothing).
    PreferenceStore();
    // Loads "prefs.json" from `folder`. A file that cannot be read is renamed to
    // "prefs.json.corrupt-<UTC time>" with an error log, and the store starts empty. A file whose
    // document reads but holds bad entries (see ParsePreferenceStore) loses only those keys, each with
    // a warning naming it; the file as it was is copied to that name and the next Save writes the rest.
    explicit PreferenceStore(std::filesystem::path folder);
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& folder);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A get of a missing key, or of a key that holds another type, returns the default; GetFloat of a
    // key that holds an int or a string warns once per key (a hand edit that would go unnoticed).
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // A set replaces whatever the key held, of any type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole store when it has changed since it was loaded or last saved. Returns false,
    // with an error log, when the file cannot be written; the values stay in memory and the next
    // Save tries again.
    bool Save();

    const std::optional<std::filesystem::path>& folder() const { return m_Folder; }
    bool hasUnsavedChanges() const;
    // For a store kept in memory because its folder cannot be used: the caller has told the user
    // once already, so Save stays quiet.
    void SetMemoryOnlyReported();
    Values Snapshot() const;

private:
    void Set(std::string_view key, Value value);
    void Load();

    mutable std::mutex m_Mutex;
    std::optional<std::filesystem::path> m_Folder;
    Values m_Values;
    bool m_Dirty = false;
    bool m_WarnedInMemory = false;
    mutable std::set<std::string, std::less<>> m_WarnedMismatch;
};

} // namespace engine
