#pragma once
#include <string>
#include <string_view>

// `text` with every occurrence of `placeholder` (ordinal, case-sensitive) replaced by `value`; the
// inserted values are not scanned again. An empty placeholder changes nothing.
std::string ReplacePlaceholder(std::string_view text, std::string_view placeholder, std::string_view value);
