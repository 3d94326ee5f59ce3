#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Reads the quoted literal that starts at the quote character `pattern[start]` of a date or time-span
// pattern, appends its text to `out` and returns the position after the closing quote. A backslash
// inside the quotes takes the next character as it is ("'\''" is a quote). Throws FormatError when the
// quote is not closed or an escape ends the pattern.
std::size_t ReadQuotedLiteral(std::string_view pattern, std::size_t start, std::string& out);

} // namespace engine
