#pragma once
#include "engine/assets/TypeBuilder.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataAsset;

// One content file: its path under assets/ ("items/Sword.asset.json") and its text.
struct ContentFile {
    std::string path;
    std::string text;
};

struct ContentLoadReport {
    int loaded = 0;
    // One message per file that failed: "<file>: <JSON path>: <reason>".
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// The content the game boots with: every data asset (*.asset.json) and object template
// (*.template.json) under assets/, loaded in path order. Loading runs in three steps so files may
// refer to each other in any order: every file's objects are made, then every file's fields are
// read (a data asset's OnAfterDeserialize runs after its own), then every data asset is enabled
// in path order. A file with an error (unknown type or field, wrong JSON type, missing asset,
// empty or duplicate guid) is dropped whole and its error logged with the file and JSON path.
// Main thread only.
class AssetDatabase {
public:
    // Loads the files under `root` (the assets/ folder); a missing folder loads nothing.
    static ContentLoadReport LoadAll(const std::filesystem::path& root);
    // Loads files given in memory (tests, tools), with the same rules.
    static ContentLoadReport LoadFiles(std::vector<ContentFile> files);
    // The folder LoadAll read (empty when content came from memory).
    static const std::filesystem::path& root();

    // The asset or template at a path without extension ("items/Sword"), or nullptr.
    static Object* Find(std::string_view path);
    // The same, as T (a template's root object, or its first component of type T).
    template <class T>
    static T* Load(std::string_view path) {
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

} // namespace engine
