#pragma once
// Where a JSON text goes wrong, for errors the parser reports without a position (a number beyond
// the range of a double). Engine-internal.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonFault {
    std::size_t begin = 0; // the byte the offending token starts at
    std::size_t end = 0;   // the byte just past it
    std::string reason;    // the parser's message
};

// The first fault of `text`, or nothing when it parses. Reads without building a document, and
// without recursion, so any text is safe to scan.
std::optional<JsonFault> FindJsonFault(std::string_view text);

// `message` with the quoted excerpt of a parser message ("last read: '...'", "parsing '...'") cut to a short
// window, so a huge unterminated string or token does not make a huge error line. Never splits a UTF-8
// sequence.
std::string ShortenJsonExcerpts(std::string_view message);

} // namespace engine
