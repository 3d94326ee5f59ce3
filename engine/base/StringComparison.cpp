/*
 * Searches UTF-8 text, either byte for byte or after folding both sides to upper case. Folding
 * decodes one character at a time, maps it through a fixed set of ranges and encodes it again only
 * when it changed. No locale is consulted, so results do not depend on the machine's settings.
 */
#include "engine/base/StringComparison.h"

#include <cstdint>

namespace engine {

namespace {

// Decodes one UTF-8 sequence; an invalid byte is taken as itself (and as one character).
char32_t Decode(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // The length check comes before any continuation byte is read. Both fallbacks advance by one
    // byte, so a caller's loop always moves on.
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return lead;
    }
    // Shifting 0x7F by the length leaves the lead byte's payload bits. For CE B1 the mask is 0x1F,
    // giving 0x0E, and the next byte adds 0x31: U+03B1.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return lead;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    pos += length;
    return cp;
}

// Picks the shortest form by range; U+0391 becomes CE 91.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign, which sits among the letters but has no case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs: even/odd from U+0100 to U+0137 and U+014A to U+0177, odd/even elsewhere.
        const bool evenUpper = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
        // U+0101 gives U+0100 here, while below U+013A gives U+0139.
        if (evenUpper) return (c & 1) ? c - 1 : c;
        return (c & 1) ? c : c - 1;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    // Final sigma shares its capital with U+03C3, so both forms match each other; subtracting 32
    // would give the unassigned U+03A2.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

bool IgnoresCase(StringComparison comparison) {
    return comparison == StringComparison::CurrentCultureIgnoreCase ||
           comparison == StringComparison::InvariantCultureIgnoreCase ||
           comparison == StringComparison::OrdinalIgnoreCase;
}

} // namespace

std::string FoldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = Decode(text, pos);
        const char32_t upper = Upper(cp);
        if (upper == cp)
            out.append(text.substr(start, pos - start)); // keeps invalid bytes as they were
        else
            Encode(upper, out);
    }
    return out;
}

bool Contains(std::string_view text, std::string_view value, StringComparison comparison) {
    // A plain byte search is enough, since in valid UTF-8 no character's encoding starts inside
    // another's.
    if (!IgnoresCase(comparison)) return text.find(value) != std::string_view::npos;
    return FoldCase(text).find(FoldCase(value)) != std::string::npos;
}

} // namespace engine
