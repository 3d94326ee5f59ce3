#pragma once
#include "engine/storage/PreferenceStore.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one preference store of the run, reached statically. Until a data folder is set it is an
// in-memory store. The engine sets the folder at boot and calls Save at every application pause
// and at quit, so game code never needs to.
class Prefs {
public:
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // Opens the store in `folder` ("prefs.json" there). Unsaved changes of the store in use are saved
    // to its own folder first, when it has one.
    static void SetDataFolder(const std::filesystem::path& folder);
    static std::optional<std::filesystem::path> dataFolder();
    // For a run whose data folder cannot be used: an empty store in memory, nothing saved. The
    // caller has said so; Save stays quiet.
    static void KeepInMemoryOnly();
    // Drops the values in memory, unsaved ones included, and reads the store again from its folder:
    // what a restart of the game sees.
    static void Reload();
    // Back to an empty in-memory store (tests).
    static void ResetForTesting();

    // The store in use; the reference is valid until the next SetDataFolder, Reload or reset.
    static PreferenceStore& Store();
};

} // namespace engine
