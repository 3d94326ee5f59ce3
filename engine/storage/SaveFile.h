#pragma once
#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/storage/SaveFileSettings.h"
#include "engine/storage/SaveValueTraits.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One stored value as the file holds it: its type name and its JSON (already decrypted).
struct SaveFileEntry {
    std::string typeName;
    Json value;
};

// Typed values under keys in named JSON files in the data folder. Every operation reads the file
// from disk, and every write replaces the file atomically, so a crash never leaves half a file. A
// write of what the entry already holds (same type and value, stored as the settings would store it)
// leaves the file untouched, unless the file's last write failed.
//
// Errors: a path that is absolute, empty, names a folder or has a ".." segment throws
// engine::ArgumentError. A file that cannot be read or parsed, an entry that cannot be decrypted
// (wrong password or altered bytes), an unencrypted entry read with AES settings, a value of another
// type and a file that cannot be written throw engine::SaveFileError naming the file and key; a
// failed operation never changes the file.
class SaveFile {
public:
    // The folder every path is relative to (the application's persistent data folder). Until it is set,
    // the preference store's folder (Prefs::SetDataFolder) serves; with neither, operations throw
    // engine::InvalidOperationError.
    static void SetDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path dataFolder();
    // Forgets the data folder (tests).
    static void ResetForTesting();
    // The files (full paths, in order) whose last write failed and was not followed by one that
    // succeeded or by their deletion: what a quit reports as not saved.
    static std::vector<std::filesystem::path> UnsavedFiles();
    // The full path the settings name, after the path rules are checked.
    static std::filesystem::path FullPath(const SaveFileSettings& settings);
    // Starts deriving, on worker threads, the keys that the encrypted entries of the save files directly in
    // the data folder need under `password`, so that a start-up reading them waits for what is still
    // running instead of deriving one key after another. Each key is still derived in full, kept only in
    // memory, and taken by its first read or write. Nothing on disk changes, and nothing is reported here:
    // a file that cannot be read or parsed, or a derivation that fails, is reported by the read as it
    // would be without this. Entries of more rounds than this build writes are derived when read.
    static void StartKeyDerivations(const std::string& password = build::k_SaveFilePassword);
    // The same for the save files directly in `folder`, before it is the data folder (the player starts
    // them as soon as the command line names the folder). A later start for the same folder adds only
    // what this one did not start.
    static void StartKeyDerivationsIn(const std::filesystem::path& folder,
                                      const std::string& password = build::k_SaveFilePassword);

    // The value under `key`, or `defaultValue` when the file or the key does not exist.
    template <SaveFileValue T>
    static T Load(const std::string& key, const T& defaultValue, const SaveFileSettings& settings = {});
    // Writes `value` under `key` (encrypted when the settings say AES); the file's other keys stay.
    template <SaveFileValue T>
    static void Save(const std::string& key, const T& value, const SaveFileSettings& settings = {});

    // The untyped layer under Load and Save: an entry's type name and JSON value.
    static std::optional<SaveFileEntry> LoadEntry(const std::string& key,
                                                  const SaveFileSettings& settings = {});
    static void SaveEntry(const std::string& key, const std::string& typeName, const Json& value,
                          const SaveFileSettings& settings = {});

    static bool KeyExists(const std::string& key, const SaveFileSettings& settings = {});
    // Removes the key; nothing happens when the file or key does not exist.
    static void DeleteKey(const std::string& key, const SaveFileSettings& settings = {});
    // The keys of the file in stored order (empty when there is no file).
    static std::vector<std::string> GetKeys(const SaveFileSettings& settings = {});

    static bool FileExists(const SaveFileSettings& settings = {});
    static bool FileExists(const std::string& path) { return FileExists(SaveFileSettings(path)); }
    // Removes the file with every key in it; nothing happens when it does not exist.
    static void DeleteFile(const SaveFileSettings& settings = {});
    static void DeleteFile(const std::string& path) { DeleteFile(SaveFileSettings(path)); }

private:
    [[noreturn]] static void ThrowWrongType(const SaveFileSettings& settings, const std::string& key,
                                            const std::string& stored, const std::string& expected);
    [[noreturn]] static void ThrowBadValue(const SaveFileSettings& settings, const std::string& key,
                                           const std::string& typeName, const std::exception& reason);
};

template <SaveFileValue T>
T SaveFile::Load(const std::string& key, const T& defaultValue, const SaveFileSettings& settings) {
    using Traits = SaveValueTraits<T>;
    auto entry = LoadEntry(key, settings);
    if (!entry) return defaultValue;
    const std::string expected = Traits::TypeName();
    bool accepted = false;
    if constexpr (requires { Traits::Accepts(entry->typeName); })
        accepted = Traits::Accepts(entry->typeName);
    else
        accepted = entry->typeName == expected;
    if (!accepted) ThrowWrongType(settings, key, entry->typeName, expected);
    try {
        return Traits::FromJson(entry->value);
    } catch (const std::exception& e) {
        ThrowBadValue(settings, key, expected, e);
    }
}

template <SaveFileValue T>
void SaveFile::Save(const std::string& key, const T& value, const SaveFileSettings& settings) {
    using Traits = SaveValueTraits<T>;
    SaveEntry(key, Traits::TypeName(), Traits::ToJson(value), settings);
}

} // namespace engine
