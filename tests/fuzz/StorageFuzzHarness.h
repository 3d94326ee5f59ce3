#pragma once
// What one fuzz input does to the storage readers. Shared by the libFuzzer targets and by the test
// that replays the kept inputs, so a fixed crash stays fixed.
#include "engine/base/Error.h"
#include "engine/storage/PreferenceStoreFile.h"
#include "engine/storage/SaveCrypto.h"
#include "engine/storage/SaveFileDocument.h"
#include "engine/storage/SaveValueTraits.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace engine::fuzz {

// A broken promise of the reader: libFuzzer reports the abort as a crash with its input.
inline void Require(bool condition) {
    if (!condition) std::abort();
}

inline bool SameValue(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return std::isnan(*f) ? std::isnan(g)
                              : std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(g);
    }
    return a == b;
}

// Any text either reads as a store (its bad entries dropped) or fails with FormatError; what reads
// holds no bad entry, and writes and reads back the same.
inline void RunPreferenceStoreReader(std::string_view text) {
    PreferenceStore::Values values;
    std::vector<std::string> dropped;
    try {
        values = storage::ParsePreferenceStore(text, &dropped);
    } catch (const FormatError&) {
        return;
    }
    const auto again = storage::ParsePreferenceStore(storage::DumpPreferenceStore(values));
    Require(again.size() == values.size());
    for (const auto& [key, value] : values)
        Require(again.count(key) == 1 && SameValue(value, again.at(key)));
}

template <class T> void TryValue(const Json& value) {
    try {
        (void)SaveValueTraits<T>::FromJson(value);
    } catch (const std::exception&) {
    }
}

inline void TryEveryBuiltInType(const Json& value) {
    TryValue<bool>(value);
    TryValue<std::int32_t>(value);
    TryValue<std::uint8_t>(value);
    TryValue<std::int64_t>(value);
    TryValue<std::uint64_t>(value);
    TryValue<float>(value);
    TryValue<double>(value);
    TryValue<std::string>(value);
    TryValue<std::vector<std::string>>(value);
    TryValue<std::vector<std::vector<float>>>(value);
}

// Entries with a cheap key derivation are decrypted too, so the Base64 and cipher paths see garbage.
inline constexpr std::int64_t k_MaxFuzzIterations = 64;

inline void RunSaveFileReader(std::string_view text) {
    storage::SaveFileDocument document;
    try {
        document = storage::SaveFileDocument::Parse(text);
    } catch (const FormatError&) {
        return;
    }
    // What was accepted is written back in a form that is accepted again.
    const auto again = storage::SaveFileDocument::Parse(document.Dump());
    Require(again.entries().size() == document.entries().size());
    for (const auto& [key, entry] : document.entries().items()) {
        if (storage::SaveFileDocument::KindOf(entry) == storage::EntryKind::Plain) {
            TryEveryBuiltInType(entry.at("value"));
        } else if (entry.at("iter").get<std::int64_t>() <= k_MaxFuzzIterations) {
            try {
                const auto plaintext = storage::DecryptEntry(key, entry, "ZrDevSaveKey0000", "fuzz");
                TryEveryBuiltInType(storage::ParseDocument(plaintext));
            } catch (const Error&) {
            }
        }
    }
}

} // namespace engine::fuzz
