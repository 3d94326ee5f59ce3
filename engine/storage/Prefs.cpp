/*
 * Preference calls go to one shared store, which is swapped whole when the folder or mode changes.
 * Each call takes its own shared_ptr under the mutex and releases the lock before using the store,
 * so a long save holds up no swap, and a store replaced meanwhile lives until the call ends.
 */
#include "engine/storage/Prefs.h"

#include <memory>
#include <mutex>

namespace engine {
namespace {

// Guards which store is current; the store guards its own values.
std::mutex s_Mutex;
std::shared_ptr<PreferenceStore> s_Store;

// Creates the in-memory store on first use, so the result is never null.
std::shared_ptr<PreferenceStore> Current() {
    std::lock_guard lock(s_Mutex);
    if (!s_Store) s_Store = std::make_shared<PreferenceStore>();
    return s_Store;
}

void Replace(std::shared_ptr<PreferenceStore> store) {
    std::lock_guard lock(s_Mutex);
    s_Store = std::move(store);
}

} // namespace

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Current()->GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Current()->GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current()->GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) {
    Current()->SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Current()->SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Current()->SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    return Current()->HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Current()->DeleteKey(key);
}
void Prefs::DeleteAll() {
    Current()->DeleteAll();
}
bool Prefs::Save() {
    return Current()->Save();
}

void Prefs::SetDataFolder(const std::filesystem::path& folder) {
    const auto previous = Current();
    // Without a folder there is nowhere to write, so the swap drops those values.
    if (previous->folder() && previous->hasUnsavedChanges()) previous->Save();
    Replace(std::make_shared<PreferenceStore>(folder));
}

void Prefs::KeepInMemoryOnly() {
    auto store = std::make_shared<PreferenceStore>();
    // Set before the swap, so no other thread can reach the store unmarked.
    store->SetMemoryOnlyReported();
    Replace(std::move(store));
}

std::optional<std::filesystem::path> Prefs::dataFolder() {
    return Current()->folder();
}

void Prefs::Reload() {
    const auto folder = Current()->folder();
    // With no folder, the result is an empty store.
    Replace(folder ? std::make_shared<PreferenceStore>(*folder) : std::make_shared<PreferenceStore>());
}

void Prefs::ResetForTesting() {
    Replace(std::make_shared<PreferenceStore>());
}

// Only s_Store keeps the object alive after the return, so KeepInMemoryOnly ends the reference's
// validity too.
PreferenceStore& Prefs::Store() {
    return *Current();
}

} // namespace engine
