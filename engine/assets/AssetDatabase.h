#pragma once
#include "engine/assets/TypeBuilder.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class DataAsset;

// One content file: its path under assets/ ("items/Sword.asset.json") and its text, or why it could
// not be read ("cannot read the file: Permission denied"), which fails it.
struct ContentFile {
    std::string path;
    std::string text;
    std::string readError = {};
};

struct ContentLoadReport {
    int loaded = 0;
    // One message per file that failed: "<file>: <JSON path>: <reason>" (a syntax error gives the line
    // and column instead of a JSON path), and per folder that could not be read: "<folder>/: <reason>".
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// The content the game boots with: every data asset (*.asset.json) and object template
// (*.template.json) under assets/, loaded in path order. Loading runs in three steps so files may
// refer to each other in any order: every file's objects are made, then every file's fields are
// read (a data asset's OnAfterDeserialize runs after its own), then every data asset is enabled
// in path order. A file with an error (unreadable, malformed, unknown type or field, wrong JSON type,
// missing asset, empty or duplicate guid) is dropped whole and its error logged with the file and
// JSON path; so is every file that refers to a dropped one, down the chain, so nothing loaded holds
// a reference to content that is not there. A folder that cannot be read is dropped with an error
// naming it; the rest loads. Main thread only.
class AssetDatabase {
public:
    // Loads the files under `root` (the assets/ folder); a missing folder loads nothing. Anything
    // named like a content file that is not a regular file (a folder, a FIFO, a device, a link to
    // nothing) fails with an error naming it, never waited on; so does a file larger than
    // maxFileBytes, checked before it is read.
    static ContentLoadReport LoadAll(const std::filesystem::path& root);
    // The size limit of one content file read from disk: far above any file the game ships, it only
    // keeps a stray huge file from being read whole into memory.
    static constexpr std::size_t k_DefaultMaxFileBytes = std::size_t{64} * 1024 * 1024;
    static std::size_t maxFileBytes() noexcept;
    static void maxFileBytes(std::size_t bytes) noexcept;
    // Loads files given in memory (tests, tools), with the same rules.
    static ContentLoadReport LoadFiles(std::vector<ContentFile> files);
    // The folder LoadAll read (empty when content came from memory).
    static const std::filesystem::path& root();

    // The asset or template at a path without extension ("items/Sword"), or nullptr.
    static Object* Find(std::string_view path);
    // The same, as T (a template's root object, or its first component of type T).
    template <class T> static T* Load(std::string_view path) {
        Object* found = Find(path);
        return found ? detail::AdaptReference<T>(found) : nullptr;
    }
    // The path of a loaded asset or template (or of a component of a template's root object).
    static const std::string* PathOf(const Object& object);
    // Every loaded path under a folder prefix ("resources/Corvane/"), in path order.
    static std::vector<std::string> PathsUnder(std::string_view folder);

    // OnDisable for every loaded data asset, then every loaded asset and template ends.
    static void UnloadAll();
    // Forgets everything without hooks (a fresh engine; the asset store frees the assets).
    static void Reset();
};

namespace detail {
// How LoadAll reads the folder; tests stand in for disks that fail.
class ContentDisk {
public:
    virtual ~ContentDisk() = default;
    // The sub-folders and files directly in `folder`; an error when it cannot be listed (whole).
    virtual std::error_code List(const std::filesystem::path& folder,
                                 std::vector<std::filesystem::path>& folders,
                                 std::vector<std::filesystem::path>& files) const;
    // The whole text of a file, or why it was not read ("cannot read the file: Permission denied",
    // "is not a regular file", "is 70000000 bytes, over the limit of ..."); empty when it was. At
    // most `maxBytes` are read.
    virtual std::string Read(const std::filesystem::path& file, std::size_t maxBytes,
                             std::string& text) const;
};
ContentLoadReport LoadAllFrom(const std::filesystem::path& root, const ContentDisk& disk);

// The reader's side of dependency tracking while files load: every {"$asset": path} it resolves
// (`where` is the reader's position, for the error of a dependent file).
void NoteAssetReference(std::string_view path, const JsonPathTracker& where);
// For an error about a missing asset: " (<file> failed to load)" when the path is a file of the
// running load that failed, else empty.
std::string WhyAssetIsMissing(std::string_view path);
} // namespace detail

} // namespace engine
