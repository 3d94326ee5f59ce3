#pragma once
// JSON helpers shared by the preference store and the save files. Engine-internal.
#include "engine/base/Json.h"

#include <string>
#include <string_view>

namespace engine::storage {

// Floats and doubles as JSON that reads back bit for bit (a NaN reads back as NaN, its payload not
// kept): finite values as JSON numbers, the others as the texts "NaN", "Infinity" and "-Infinity".
Json FloatToJson(float value);
Json DoubleToJson(double value);
// Accept any JSON number or one of the three texts; anything else throws engine::FormatError.
float FloatFromJson(const Json& json);
double DoubleFromJson(const Json& json);

// Parses a whole document. Throws engine::FormatError (with the parser's position) on bad JSON or on
// nesting deeper than k_MaxJsonDepth, which keeps hostile files from exhausting the stack.
inline constexpr int k_MaxJsonDepth = 256;
Json ParseDocument(std::string_view text);
// The same into a key-sorted document, whose objects stay fast with many thousands of keys.
nlohmann::json ParseSortedDocument(std::string_view text);

// Dumps a document for a file; invalid UTF-8 in texts is written as U+FFFD instead of failing.
std::string DumpDocument(const Json& json);
std::string DumpDocument(const nlohmann::json& json);

} // namespace engine::storage
