/*
 * Expands composite format strings by copying literal text and replacing each braced item with the
 * text of one argument. FormatList walks the string once; at an opening brace it hands over to an
 * ItemReader, which yields the index, alignment and spec and the position to resume from.
 * FormatArg::Write then turns the chosen argument into text by its stored type, and FormatList
 * pads that text by its Utf16Length. Malformed input ends in a FormatError from Bad, so no partial
 * result is returned.
 */
#include "engine/base/Format.h"

#include "engine/base/Error.h"
#include "engine/base/NumberText.h"

#include <cctype>

namespace engine {
namespace {

// One visitor made of several lambdas. A lambda that takes the exact type wins over the generic
// one, which therefore serves as the fallback in FormatArg::Write.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

[[noreturn]] void Bad(std::string_view format, size_t at, const char* why) {
    throw FormatError(std::string("Bad format string (") + why + " at " + std::to_string(at) +
                      "): " + std::string(format));
}

struct Item {
    size_t index = 0;
    // Positive pads on the left, negative on the right, and 0 leaves the text as it is.
    int alignment = 0;
    // A view into the format string, so the item must not outlive it.
    std::string_view spec;
};

class ItemReader {
public:
    ItemReader(std::string_view format, size_t pos) : m_F(format), m_Pos(pos) {}

    // Reads "{index[,alignment][:spec]}" starting after the '{'; returns the position after the '}'.
    size_t Read(Item& item) {
        item.index = Number("argument index expected");
        SkipSpaces();
        if (Peek() == ',') {
            ++m_Pos;
            SkipSpaces();
            const bool left = Peek() == '-';
            if (left) ++m_Pos;
            const size_t width = Number("alignment expected");
            item.alignment = static_cast<int>(width) * (left ? -1 : 1);
            SkipSpaces();
        }
        if (Peek() == ':') {
            const size_t start = ++m_Pos;
            // The spec runs to the first '}', spaces included, so it cannot hold a brace itself.
            // Running off the end is caught by the check for '}' below.
            while (m_Pos < m_F.size() && m_F[m_Pos] != '}') {
                if (m_F[m_Pos] == '{') Bad(m_F, m_Pos, "'{' inside a format item");
                ++m_Pos;
            }
            item.spec = m_F.substr(start, m_Pos - start);
        }
        if (Peek() != '}') Bad(m_F, m_Pos, "'}' expected");
        return m_Pos + 1;
    }

private:
    char Peek() const { return m_Pos < m_F.size() ? m_F[m_Pos] : '\0'; }

    void SkipSpaces() {
        while (Peek() == ' ')
            ++m_Pos;
    }

    size_t Number(const char* why) {
        if (!std::isdigit(static_cast<unsigned char>(Peek()))) Bad(m_F, m_Pos, why);
        size_t value = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + static_cast<size_t>(Peek() - '0');
            // Checked at each digit, so the value cannot wrap however long the digit run is, and
            // an accepted width fits the cast to int in Read.
            if (value > 1'000'000) Bad(m_F, m_Pos, "number too large");
            ++m_Pos;
        }
        return value;
    }

    std::string_view m_F;
    size_t m_Pos;
};

} // namespace

size_t Utf16Length(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        const unsigned char lead = byte(pos);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // The length is tested against the end before the continuation bytes are read. A cut-off
        // E2 82 fails here, and each of its bytes then counts as one unit.
        bool valid = length >= 1 && pos + length <= text.size();
        for (size_t i = 1; valid && i < length; ++i)
            valid = (byte(pos + i) & 0xC0) == 0x80;
        if (!valid) {
            ++units; // a byte that is not UTF-8 stands for one character
            ++pos;
            continue;
        }
        units += length == 4 ? 2 : 1; // beyond the basic plane: a surrogate pair
        pos += length;
    }
    return units;
}

std::string FormatArg::Write(std::string_view format, const Culture& culture) const {
    return std::visit(Overloaded{
                          [&](bool v) { return ToText(v); },
                          [&](const std::string& v) { return v; },
                          [&](DateTime v) { return v.ToString(format, culture); },
                          [&](TimeSpan v) { return v.ToString(format, culture); },
                          [&](const Writer& w) { return w(format, culture); },
                          [&](auto v) { return FormatNumber(v, format, culture); },
                      },
                      m_Value);
}

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    for (size_t i = 0; i < format.size();) {
        const char ch = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == ch;
        if (ch == '}') {
            if (!doubled) Bad(format, i, "unmatched '}'");
            out.push_back('}');
            i += 2;
        } else if (ch == '{' && doubled) {
            out.push_back('{');
            i += 2;
        } else if (ch == '{') {
            Item item;
            const size_t next = ItemReader(format, i + 1).Read(item);
            if (item.index >= args.size()) Bad(format, i, "argument index out of range");
            std::string text = args[item.index].Write(item.spec, culture);
            const size_t width = static_cast<size_t>(item.alignment < 0 ? -item.alignment : item.alignment);
            const size_t length = Utf16Length(text);
            // Text already as wide as the item is left whole, and the test keeps the unsigned
            // subtraction from wrapping. With {0,-5}, "ab" gets three spaces after it.
            if (length < width) text.insert(item.alignment < 0 ? text.size() : 0, width - length, ' ');
            out += text;
            i = next;
        } else {
            out.push_back(ch);
            ++i;
        }
    }
    return out;
}

} // namespace engine
