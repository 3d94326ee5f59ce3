#pragma once
// One save file in memory: {"format": 1, "entries": {"<key>": <entry>}}. Engine-internal.
#include "engine/base/Json.h"

#include <string>
#include <string_view>

namespace engine::storage {

inline constexpr int k_SaveFileFormat = 1;

// Is an entry plain ({"type", "value"}) or encrypted ({"type", "enc", ...})?
enum class EntryKind { Plain, Encrypted };

class SaveFileDocument {
public:
    SaveFileDocument(); // an empty document of the current format

    // Reads a whole file's text. Throws engine::FormatError naming what is wrong (and the key of a
    // bad entry). Fields this version does not know are kept, so a rewrite does not drop them.
    static SaveFileDocument Parse(std::string_view text);
    std::string Dump() const;

    // The entry under `key`, or nullptr. Its shape has been checked by Parse.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    void Set(const std::string& key, Json entry);
    bool Erase(std::string_view key);
    const Json& entries() const { return m_Root.at("entries"); }

    static EntryKind KindOf(const Json& entry);
    // Throws engine::FormatError when `entry` is neither a well-formed plain nor encrypted entry.
    static void CheckEntry(const Json& entry);

private:
    explicit SaveFileDocument(Json root) : m_Root(std::move(root)) {}
    Json& mutableEntries() { return m_Root["entries"]; }

    Json m_Root;
};

} // namespace engine::storage
