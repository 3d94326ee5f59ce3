#pragma once
#include "engine/BuildConfig.h"

#include <cstdint>
#include <string>

namespace engine {

enum class SaveFileEncryption { None = 0, AES = 1 };

// Where and how a save-file operation reads and writes. Everything not given keeps the library's
// default: the default file, no encryption, the build's password.
struct SaveFileSettings {
    static constexpr const char* k_DefaultPath = "save.json";
    // PBKDF2 rounds for new encrypted entries; entries keep the count they were written with.
    static constexpr std::int64_t k_DefaultIterations = 100'000;

    // The file, relative to the data folder ("PackDock.json", "profiles/slot1.json").
    std::string path = k_DefaultPath;
    SaveFileEncryption encryption = SaveFileEncryption::None;
    // Used for every encrypted entry the operation touches. Never logged or put in an error.
    std::string password = build::k_SaveFilePassword;
    std::int64_t iterations = k_DefaultIterations;

    SaveFileSettings() = default;
    explicit SaveFileSettings(std::string filePath) : path(std::move(filePath)) {}
    SaveFileSettings(std::string filePath, SaveFileEncryption encryptionType,
                     std::string filePassword = build::k_SaveFilePassword)
        : path(std::move(filePath)), encryption(encryptionType), password(std::move(filePassword)) {}
};

} // namespace engine
