#include "engine/storage/SaveFile.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveCrypto.h"
#include "engine/storage/SaveFileDocument.h"
#include "engine/storage/StorageJson.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

using storage::EntryKind;
using storage::SaveFileDocument;

// One lock for every file: each write is a read-modify-write of a whole file.
std::mutex s_Mutex;
std::optional<std::filesystem::path> s_DataFolder;
// Full paths of the files whose last write failed: what a quit reports as not saved.
std::set<std::filesystem::path> s_Unsaved;

// Save files live beside the preference store unless told otherwise, so setting the application's
// data folder once serves both.
std::filesystem::path DataFolderLocked() {
    if (s_DataFolder) return *s_DataFolder;
    if (auto prefsFolder = Prefs::dataFolder()) return *prefsFolder;
    throw InvalidOperationError("Save files have no data folder yet (SaveFile::SetDataFolder)");
}

std::string Context(const SaveFileSettings& settings, const std::string& key) {
    return "Save file '" + settings.path + "', key '" + key + "'";
}

std::string FileContext(const SaveFileSettings& settings) {
    return "Save file '" + settings.path + "'";
}

void CheckRelativePath(const std::string& path) {
    const auto refuse = [&](const std::string& why) {
        throw ArgumentError("Save file path '" + path + "' " + why +
                            "; a save file path is a file name relative to the data folder");
    };
    if (path.empty()) throw ArgumentError("Save file path is empty");
    if (path.find('\0') != std::string::npos) refuse("contains a NUL character");
    const std::filesystem::path p(path);
    if (p.is_absolute() || path.front() == '/') refuse("is absolute");
    for (const auto& part : p)
        if (part == "..") refuse("has a '..' segment");
    if (path.back() == '/' || p.filename() == "." || p.filename().empty()) refuse("names a folder");
}

std::filesystem::path ResolveLocked(const SaveFileSettings& settings) {
    CheckRelativePath(settings.path);
    return DataFolderLocked() / settings.path;
}

// The file's document, or nullopt when there is no file. `context` names file and key for errors.
std::optional<SaveFileDocument> ReadDocument(const std::filesystem::path& full, const std::string& context) {
    std::optional<std::string> text;
    try {
        text = AtomicFile::Read(full);
    } catch (const std::exception& e) {
        throw SaveFileError(context + ": the file cannot be read: " + e.what());
    }
    if (!text) return std::nullopt;
    try {
        return SaveFileDocument::Parse(*text);
    } catch (const FormatError& e) {
        throw SaveFileError(context + ": the file is damaged: " + e.what());
    }
}

void WriteDocument(const std::filesystem::path& full, const SaveFileDocument& document,
                   const std::string& context) {
    try {
        AtomicFile::Write(full, document.Dump());
    } catch (const std::exception& e) {
        s_Unsaved.insert(full);
        throw SaveFileError(context + ": the file cannot be written: " + e.what());
    }
    s_Unsaved.erase(full);
}

std::optional<std::vector<std::uint8_t>> SaltOf(const Json& entry, std::int64_t iterations) {
    if (SaveFileDocument::KindOf(entry) != EntryKind::Encrypted ||
        entry.at("iter").get<std::int64_t>() != iterations)
        return std::nullopt;
    auto salt = storage::Base64Decode(entry.at("salt").get_ref<const std::string&>());
    if (!salt || salt->empty()) return std::nullopt;
    return salt;
}

// Reuses a salt of the file whose key this run has already derived for the password, so rewriting an
// encrypted file costs no new derivation; the key's own entry is tried first. A file with none takes a
// salt this run derived for another file with the same password and count; only then a fresh salt.
std::vector<std::uint8_t> ChooseSalt(const SaveFileDocument& document, const std::string& key,
                                     const SaveFileSettings& settings) {
    const auto cached = [&](const Json& entry) -> std::optional<std::vector<std::uint8_t>> {
        auto salt = SaltOf(entry, settings.iterations);
        if (salt && storage::HasCachedKey(settings.password, *salt, settings.iterations)) return salt;
        return std::nullopt;
    };
    if (const Json* own = document.Find(key))
        if (auto salt = cached(*own)) return *salt;
    for (const auto& [other, entry] : document.entries().items())
        if (auto salt = cached(entry)) return *salt;
    if (auto salt = storage::AnyCachedSalt(settings.password, settings.iterations)) return *salt;
    return storage::RandomSalt();
}

Json MakeEntry(const SaveFileDocument& document, const std::string& key, const std::string& typeName,
               const Json& value, const SaveFileSettings& settings, const std::string& context) {
    if (settings.encryption == SaveFileEncryption::None) return Json{{"type", typeName}, {"value", value}};
    if (settings.iterations < 1 || settings.iterations > storage::k_MaxIterations)
        throw ArgumentError(context + ": the key derivation count is out of range");
    const std::string plaintext = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return storage::EncryptEntry(key, typeName, plaintext, settings.password, settings.iterations,
                                 ChooseSalt(document, key, settings));
}

// True when the file's entry under `key` already holds this value as a write would store it (same
// type, same text, plain or encrypted as the settings say, an encrypted one under the same count with a
// key this run has derived), so writing it again would change nothing a read sees. The quit saves
// every file, and each atomic write costs two fsyncs.
bool HoldsAlready(const SaveFileDocument& document, const std::string& key, const std::string& typeName,
                  const Json& value, const SaveFileSettings& settings, const std::string& context) {
    const Json* entry = document.Find(key);
    if (entry == nullptr || entry->at("type").get_ref<const std::string&>() != typeName) return false;
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (settings.encryption == SaveFileEncryption::None)
        return SaveFileDocument::KindOf(*entry) == EntryKind::Plain &&
               entry->at("value").dump(-1, ' ', false, Json::error_handler_t::replace) == text;
    const auto salt = SaltOf(*entry, settings.iterations);
    if (!salt || !storage::HasCachedKey(settings.password, *salt, settings.iterations)) return false;
    try {
        return storage::DecryptEntry(key, *entry, settings.password, context) == text;
    } catch (const SaveFileError&) {
        return false; // another password, or altered bytes: the write replaces it
    }
}

// Takes the value out of `entry`: the document is dropped after the read.
SaveFileEntry ReadEntry(const std::string& key, Json& entry, const SaveFileSettings& settings,
                        const std::string& context) {
    std::string typeName = entry.at("type").get<std::string>();
    if (SaveFileDocument::KindOf(entry) == EntryKind::Plain) {
        // An encrypted asset never writes a plain entry; one found in its place was put there by hand.
        if (settings.encryption == SaveFileEncryption::AES)
            throw SaveFileError(context + ": the entry is not encrypted, but the settings ask for AES");
        return {std::move(typeName), std::move(entry.at("value"))};
    }
    const std::string plaintext = storage::DecryptEntry(key, entry, settings.password, context);
    try {
        return {std::move(typeName), storage::ParseDocument(plaintext)};
    } catch (const FormatError& e) {
        throw SaveFileError(context + ": the decrypted value is not JSON: " + e.what());
    }
}

// Bounds on what StartKeyDerivations reads and starts: save files are small, and a start needs a few keys.
constexpr std::uintmax_t k_MaxScannedFileBytes = 1 << 20;
constexpr std::size_t k_MaxStartedDerivations = 8;

// The (salt, count) pairs of the encrypted entries in the files directly in `folder` that
// StartKeyDerivations derives ahead; files it cannot read or parse give none. Runs on a worker thread
// without the lock: files are replaced whole, so a read sees an old or a new one.
std::vector<storage::SaltAndCount> SaltsIn(const std::filesystem::path& folder) {
    std::vector<storage::SaltAndCount> salts;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || it->file_size(fileError) > k_MaxScannedFileBytes || fileError)
            continue;
        try {
            const auto document = ReadDocument(it->path(), it->path().filename().string());
            if (!document) continue;
            for (const auto& [key, entry] : document->entries().items()) {
                if (SaveFileDocument::KindOf(entry) != EntryKind::Encrypted) continue;
                const auto iterations = entry.at("iter").get<std::int64_t>();
                if (iterations > SaveFileSettings::k_DefaultIterations) continue;
                auto salt = SaltOf(entry, iterations);
                if (!salt) continue;
                storage::SaltAndCount wanted(std::move(*salt), iterations);
                if (std::find(salts.begin(), salts.end(), wanted) == salts.end())
                    salts.push_back(std::move(wanted));
                if (salts.size() == k_MaxStartedDerivations) return salts;
            }
        } catch (const std::exception&) {
            // The read of this file reports it.
        }
    }
    return salts;
}

} // namespace

void SaveFile::SetDataFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(s_Mutex);
    s_DataFolder = folder;
}

std::filesystem::path SaveFile::dataFolder() {
    std::lock_guard lock(s_Mutex);
    return DataFolderLocked();
}

void SaveFile::ResetForTesting() {
    std::lock_guard lock(s_Mutex);
    s_DataFolder.reset();
    s_Unsaved.clear();
}

std::vector<std::filesystem::path> SaveFile::UnsavedFiles() {
    std::lock_guard lock(s_Mutex);
    return {s_Unsaved.begin(), s_Unsaved.end()};
}

std::filesystem::path SaveFile::FullPath(const SaveFileSettings& settings) {
    std::lock_guard lock(s_Mutex);
    return ResolveLocked(settings);
}

void SaveFile::StartKeyDerivations(const std::string& password) {
    std::filesystem::path folder;
    {
        std::lock_guard lock(s_Mutex);
        try {
            folder = DataFolderLocked();
        } catch (const InvalidOperationError&) {
            return;
        }
    }
    StartKeyDerivationsIn(folder, password);
}

void SaveFile::StartKeyDerivationsIn(const std::filesystem::path& folder, const std::string& password) {
    if (folder.empty()) return;
    storage::StartDerivingKeys(password, [folder] { return SaltsIn(folder); });
}

std::optional<SaveFileEntry> SaveFile::LoadEntry(const std::string& key, const SaveFileSettings& settings) {
    std::lock_guard lock(s_Mutex);
    const auto full = ResolveLocked(settings);
    const std::string context = Context(settings, key);
    auto document = ReadDocument(full, context);
    if (!document) return std::nullopt;
    Json* entry = document->Find(key);
    if (!entry) return std::nullopt;
    return ReadEntry(key, *entry, settings, context);
}

void SaveFile::SaveEntry(const std::string& key, const std::string& typeName, const Json& value,
                         const SaveFileSettings& settings) {
    std::lock_guard lock(s_Mutex);
    const auto full = ResolveLocked(settings);
    const std::string context = Context(settings, key);
    auto document = ReadDocument(full, context).value_or(SaveFileDocument());
    if (s_Unsaved.count(full) == 0 && HoldsAlready(document, key, typeName, value, settings, context)) return;
    Json entry = MakeEntry(document, key, typeName, value, settings, context);
    document.Set(key, std::move(entry));
    WriteDocument(full, document, context);
}

bool SaveFile::KeyExists(const std::string& key, const SaveFileSettings& settings) {
    std::lock_guard lock(s_Mutex);
    const auto document = ReadDocument(ResolveLocked(settings), Context(settings, key));
    return document && document->Find(key) != nullptr;
}

void SaveFile::DeleteKey(const std::string& key, const SaveFileSettings& settings) {
    std::lock_guard lock(s_Mutex);
    const auto full = ResolveLocked(settings);
    const std::string context = Context(settings, key);
    auto document = ReadDocument(full, context);
    if (document && document->Erase(key)) WriteDocument(full, *document, context);
}

std::vector<std::string> SaveFile::GetKeys(const SaveFileSettings& settings) {
    std::lock_guard lock(s_Mutex);
    const auto document = ReadDocument(ResolveLocked(settings), FileContext(settings));
    std::vector<std::string> keys;
    if (document)
        for (const auto& [key, entry] : document->entries().items())
            keys.push_back(key);
    return keys;
}

bool SaveFile::FileExists(const SaveFileSettings& settings) {
    std::lock_guard lock(s_Mutex);
    std::error_code error;
    return std::filesystem::is_regular_file(ResolveLocked(settings), error);
}

void SaveFile::DeleteFile(const SaveFileSettings& settings) {
    std::lock_guard lock(s_Mutex);
    const auto full = ResolveLocked(settings);
    std::error_code error;
    const auto status = std::filesystem::symlink_status(full, error);
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (status.type() == std::filesystem::file_type::directory)
        throw SaveFileError(FileContext(settings) + ": the path names a folder, not a save file");
    std::filesystem::remove(full, error);
    if (error)
        throw SaveFileError(FileContext(settings) + ": the file cannot be deleted: " + error.message());
    s_Unsaved.erase(full);
}

void SaveFile::ThrowWrongType(const SaveFileSettings& settings, const std::string& key,
                              const std::string& stored, const std::string& expected) {
    throw SaveFileError(Context(settings, key) + ": the stored value is a " + stored + ", not a " + expected);
}

void SaveFile::ThrowBadValue(const SaveFileSettings& settings, const std::string& key,
                             const std::string& typeName, const std::exception& reason) {
    throw SaveFileError(Context(settings, key) + ": the stored value is not a valid " + typeName + ": " +
                        reason.what());
}

} // namespace engine
