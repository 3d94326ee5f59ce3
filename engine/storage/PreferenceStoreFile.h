#pragma once
// The file form of the preference store. Engine-internal (the store and its fuzzer use it).
#include "engine/storage/PreferenceStore.h"

#include <string>
#include <string_view>

namespace engine::storage {

// {"format": 1, "entries": {"<key>": {"type": "int" | "float" | "string", "value": ...}}}.
// Throws engine::FormatError for anything else: this store has no partial reads.
PreferenceStore::Values ParsePreferenceStore(std::string_view text);
std::string DumpPreferenceStore(const PreferenceStore::Values& values);

} // namespace engine::storage
