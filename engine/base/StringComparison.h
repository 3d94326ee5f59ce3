#pragma once
#include <string>
#include <string_view>

namespace engine {

// How two texts compare. The culture-aware modes compare like the ordinal ones (no linguistic
// collation); the ignore-case modes fold ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters.
enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

// True when `value` occurs in `text` (an empty value always does). Texts are UTF-8.
bool Contains(std::string_view text, std::string_view value, StringComparison comparison);

// The text with every foldable letter in upper case (what the ignore-case modes compare).
std::string FoldCase(std::string_view text);

} // namespace engine
