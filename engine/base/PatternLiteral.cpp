/*
 * Copies a quoted run byte by byte until the opening quote character returns, so the other kind of
 * quote is plain text inside it.
 */
#include "engine/base/PatternLiteral.h"

#include "engine/base/Error.h"

namespace engine {

std::size_t ReadQuotedLiteral(std::string_view pattern, std::size_t start, std::string& out) {
    const char quote = pattern[start];
    for (std::size_t i = start + 1; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        if (ch == quote) return i + 1;
        if (ch == '\\') {
            // Steps past the backslash first, so an escaped quote cannot close the literal.
            if (++i == pattern.size()) break;
            out.push_back(pattern[i]);
        } else {
            out.push_back(ch);
        }
    }
    throw FormatError("Unclosed quote in pattern: " + std::string(pattern));
}

} // namespace engine
