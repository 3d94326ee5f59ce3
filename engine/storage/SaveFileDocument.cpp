/*
 * Holds the checked in-memory form of a save file between its JSON text and the code that reads
 * and edits entries. Parse checks the format number and then each entry before a document exists,
 * so later lookups can read the required fields without testing for them. Edits change only the
 * JSON tree in memory; a caller has to pass Dump's text on to be written.
 */
#include "engine/storage/SaveFileDocument.h"

#include "engine/base/Error.h"
#include "engine/storage/SaveCrypto.h"
#include "engine/storage/StorageJson.h"

namespace engine::storage {
namespace {

void RequireString(const Json& entry, const char* field) {
    const auto it = entry.find(field);
    if (it == entry.end() || !it->is_string())
        throw FormatError(std::string("the entry has no text field \"") + field + "\"");
}

void RequireText(const Json& entry, const char* field, const char* expected) {
    // Must come first: on a missing or non-text field, at and get_ref would throw the JSON
    // library's own exceptions, not the FormatError that callers catch.
    RequireString(entry, field);
    if (entry.at(field).get_ref<const std::string&>() != expected)
        throw FormatError(std::string("the entry's \"") + field + "\" is not \"" + expected + "\"");
}

void CheckEncrypted(const Json& entry) {
    RequireText(entry, "enc", "aes-256-gcm");
    RequireText(entry, "kdf", "pbkdf2-sha256");
    const auto iter = entry.find("iter");
    if (iter == entry.end() || !iter->is_number_integer())
        throw FormatError("the entry has no whole number \"iter\"");
    // A count above the signed 64-bit range would turn negative if read as signed, so unsigned
    // numbers are compared as unsigned. A count of 0 fails in the first branch, -5 in the second.
    const bool inRange =
        iter->is_number_unsigned()
            ? iter->get<std::uint64_t>() >= 1 && iter->get<std::uint64_t>() <= std::uint64_t(k_MaxIterations)
            : iter->get<std::int64_t>() >= 1 && iter->get<std::int64_t>() <= k_MaxIterations;
    if (!inRange) throw FormatError("the entry's \"iter\" is out of range");
    // Only the presence of text is checked here; whether it decodes shows when the entry is used.
    for (const char* field : {"salt", "nonce", "data", "tag"})
        RequireString(entry, field);
}

} // namespace

SaveFileDocument::SaveFileDocument()
    : m_Root(Json{{"format", k_SaveFileFormat}, {"entries", Json::object()}}) {}

SaveFileDocument SaveFileDocument::Parse(std::string_view text) {
    Json root = ParseDocument(text);
    if (!root.is_object()) throw FormatError("the file is not a JSON object");
    const auto format = root.find("format");
    if (format == root.end() || !format->is_number_integer())
        throw FormatError("the file has no \"format\" number");
    if (format->is_number_unsigned() ? format->get<std::uint64_t>() != std::uint64_t(k_SaveFileFormat)
                                     : format->get<std::int64_t>() != k_SaveFileFormat)
        throw FormatError("the file has format " + format->dump() + "; this build reads format " +
                          std::to_string(k_SaveFileFormat));
    const auto entries = root.find("entries");
    if (entries == root.end() || !entries->is_object())
        throw FormatError("the file has no \"entries\" object");
    for (const auto& [key, entry] : entries->items()) {
        // One bad entry rejects the whole file; the rethrow adds which key it was.
        try {
            CheckEntry(entry);
        } catch (const FormatError& e) {
            throw FormatError("key '" + key + "': " + e.what());
        }
    }
    return SaveFileDocument(std::move(root));
}

std::string SaveFileDocument::Dump() const {
    return DumpDocument(m_Root);
}

const Json* SaveFileDocument::Find(std::string_view key) const {
    const auto& all = entries();
    const auto it = all.find(key);
    return it == all.end() ? nullptr : &*it;
}

Json* SaveFileDocument::Find(std::string_view key) {
    // The cast is sound because this overload runs only on a non-const document.
    return const_cast<Json*>(static_cast<const SaveFileDocument&>(*this).Find(key));
}

void SaveFileDocument::Set(const std::string& key, Json entry) {
    // Adds the key or replaces its entry whole. CheckEntry is not run here, so the caller must
    // pass a well-formed entry.
    mutableEntries()[key] = std::move(entry);
}

bool SaveFileDocument::Erase(std::string_view key) {
    return mutableEntries().erase(std::string(key)) != 0;
}

EntryKind SaveFileDocument::KindOf(const Json& entry) {
    // An entry with both "enc" and "value" counts as encrypted and must pass those checks.
    return entry.contains("enc") ? EntryKind::Encrypted : EntryKind::Plain;
}

void SaveFileDocument::CheckEntry(const Json& entry) {
    if (!entry.is_object()) throw FormatError("the entry is not a JSON object");
    RequireString(entry, "type");
    if (KindOf(entry) == EntryKind::Encrypted) {
        CheckEncrypted(entry);
    } else if (!entry.contains("value")) {
        throw FormatError("the entry has neither \"value\" nor \"enc\"");
    }
}

} // namespace engine::storage
