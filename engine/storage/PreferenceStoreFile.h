#pragma once
// The file form of the preference store. Engine-internal (the store and its fuzzer use it).
#include "engine/storage/PreferenceStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::storage {

// {"format": 1, "entries": {"<key>": {"type": "int" | "float" | "string", "value": ...}}}.
// Throws engine::FormatError when the text is not such a document. A bad entry (a float that is not
// finite or not within the float range, an int out of range, a value of another type, an unknown
// type) throws too without `dropped`; with it, the entry is left out and "key '<key>': <why>" is
// added there, so one hand-edited key does not cost the others. A number beyond a double (1e400)
// is such a bad entry, not a bad document.
PreferenceStore::Values ParsePreferenceStore(std::string_view text,
                                             std::vector<std::string>* dropped = nullptr);
std::string DumpPreferenceStore(const PreferenceStore::Values& values);

} // namespace engine::storage
