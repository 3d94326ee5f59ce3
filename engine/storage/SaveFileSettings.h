#pragma once
#include "engine/BuildConfig.h"

#include <cstdint>
#include <string>

namespace engine {

enum class SaveFileEncryption { None = 0, AES = 1 };

// Where and how a save-file operation reads and writes. Everything not given keeps the library's
// default: the default file, no encryption, the build's password.
struct SaveFileSettings {
    static constexpr const char* kDefaultPath = "save.json";
    // PBKDF2 rounds for new encrypted entries; entries keep the count they were written with.
    static constexpr std::int64_t kDefaultIterations = 100'000;

    // The file, relative to the data folder ("PackDock.json", "profiles/slot1.json").
    std::string path = kDefaultPath;
    SaveFileEncryption encryption = SaveFileEncryption::None;
    // Used for every encrypted entry the operation touches. Never logged or put in an error.
    std::string password = build::kSaveFilePassword;
    std::int64_t iterations = kDefaultIterations;

    SaveFileSettings() = default;
    explicit SaveFileSettings(std::string filePath) : path(std::move(filePath)) {}
    SaveFileSettings(std::string filePath, SaveFileEncryption encryptionType,
                     std::string filePassword = build::kSaveFilePassword)
        : path(std::move(filePath)), encryption(encryptionType), password(std::move(filePassword)) {}
};

} // namespace engine
