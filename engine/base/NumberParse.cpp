/*
 * Reads numbers from text by culture and style flags. A Scanner splits the text into a sign, a run
 * of digits, the place of the decimal point and an exponent, without computing a value.
 * ParseFloating hands those to the C library in a form without a decimal point, while ParseInteger
 * adds them up itself with an overflow check. A failed parse travels up as an empty optional,
 * which the TryParse functions return and the Parse functions turn into a FormatError through
 * OrThrow.
 */
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

struct Parsed {
    bool negative = false;
    std::string digits;    // every digit read, in order
    int integerDigits = 0; // of them, before the decimal point
    long exponent = 0;
};

bool IsWhite(char ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// The no-break spaces cultures group digits with (U+00A0, U+202F). Keyboards type a plain space.
size_t NoBreakSpaceLength(std::string_view text) {
    for (const std::string_view space : {std::string_view("\u00a0"), std::string_view("\u202f")})
        if (text.substr(0, space.size()) == space) return space.size();
    return 0;
}

// How many bytes at the start of `text` spell `token` (0: none). A plain space in the text stands for a
// no-break space in the token.
size_t MatchLength(std::string_view text, std::string_view token) {
    // The two positions advance separately, as a one-byte space can cover a two- or three-byte
    // one. The text "1 234" past its 1 matches a U+00A0 separator with a length of 1.
    size_t t = 0;
    for (size_t k = 0; k < token.size();) {
        if (const size_t space = NoBreakSpaceLength(token.substr(k));
            space > 0 && t < text.size() && text[t] == ' ') {
            k += space;
            ++t;
        } else if (t < text.size() && text[t] == token[k]) {
            ++k;
            ++t;
        } else {
            return 0;
        }
    }
    return t;
}

class Scanner {
public:
    // Keeps a view of the text and a reference to the culture, so both must outlive the scanner.
    Scanner(std::string_view text, const Culture& c, NumberStyles styles)
        : m_S(text), m_C(c), m_Styles(styles) {}

    // The steps share m_Pos and the flags and have to run in this order. A sign, bracket or
    // currency symbol taken in front sets a flag that keeps ReadTrailing from taking another.
    // Success needs the whole text used up.
    std::optional<Parsed> Run() {
        if (Has(NumberStyles::AllowLeadingWhite)) SkipWhite();
        ReadLeading();
        if (!ReadDigits()) return std::nullopt;
        if (Has(NumberStyles::AllowExponent) && !ReadExponent()) return std::nullopt;
        ReadTrailing();
        // ReadTrailing clears the flag at the closing bracket, so "(5" fails here.
        if (m_Parenthesis) return std::nullopt;
        if (Has(NumberStyles::AllowTrailingWhite)) SkipWhite();
        if (m_Pos != m_S.size()) return std::nullopt;
        return m_Out;
    }

private:
    bool Has(NumberStyles flag) const { return HasStyle(m_Styles, flag); }

    bool Take(std::string_view token) {
        if (token.empty()) return false;
        const size_t length = MatchLength(m_S.substr(m_Pos), token);
        if (length == 0) return false;
        m_Pos += length;
        return true;
    }

    void SkipWhite() {
        while (m_Pos < m_S.size() && IsWhite(m_S[m_Pos]))
            ++m_Pos;
    }

    bool TakeSign() {
        if (Take(m_C.negativeSign)) {
            m_Out.negative = true;
            return true;
        }
        return Take(m_C.positiveSign);
    }

    void ReadLeading() {
        // Each round takes one part, in whatever order they come, so -$5 and $-5 both pass when
        // the styles allow it. An opening bracket counts as the sign.
        for (bool progress = true; progress;) {
            progress = false;
            if (!m_Signed && Has(NumberStyles::AllowLeadingSign) && TakeSign())
                progress = m_Signed = true;
            else if (!m_Parenthesis && !m_Signed && Has(NumberStyles::AllowParentheses) && Take("("))
                progress = m_Parenthesis = m_Out.negative = m_Signed = true;
            else if (!m_Currency && Has(NumberStyles::AllowCurrencySymbol) && Take(m_C.currencySymbol))
                progress = m_Currency = true;
            // White space may stand before a sign, not between the sign and the digits.
            if (progress && !m_Signed && Has(NumberStyles::AllowLeadingWhite)) SkipWhite();
        }
    }

    bool ReadDigits() {
        bool point = false;
        // Group separators are dropped where they stand after a first digit and before the point.
        // The group sizes are not compared, so 1,2,3 reads as 123.
        while (m_Pos < m_S.size()) {
            const char ch = m_S[m_Pos];
            if (std::isdigit(static_cast<unsigned char>(ch))) {
                m_Out.digits.push_back(ch);
                // Only digits before the point count here, so 12.50 leaves digits 1250 with
                // integerDigits 2.
                if (!point) ++m_Out.integerDigits;
                ++m_Pos;
            } else if (!point && Has(NumberStyles::AllowDecimalPoint) && Take(m_C.numberDecimalSeparator)) {
                point = true;
            } else if (!point && Has(NumberStyles::AllowThousands) && !m_Out.digits.empty() &&
                       Take(m_C.numberGroupSeparator)) {
            } else {
                break;
            }
        }
        // A lone decimal separator gets this far and is refused, while .5 and 5. are accepted.
        return !m_Out.digits.empty();
    }

    bool ReadExponent() {
        // Having no exponent is a success; false is kept for an e that no digits follow, which
        // fails the whole parse.
        if (m_Pos >= m_S.size() || (m_S[m_Pos] != 'e' && m_S[m_Pos] != 'E')) return true;
        size_t p = m_Pos + 1;
        bool negative = false;
        if (m_S.substr(p, m_C.negativeSign.size()) == m_C.negativeSign) {
            negative = true;
            p += m_C.negativeSign.size();
        } else if (m_S.substr(p, m_C.positiveSign.size()) == m_C.positiveSign) {
            p += m_C.positiveSign.size();
        }
        if (p >= m_S.size() || !std::isdigit(static_cast<unsigned char>(m_S[p]))) return false;
        long exponent = 0;
        while (p < m_S.size() && std::isdigit(static_cast<unsigned char>(m_S[p]))) {
            // The cap keeps a long run of digits from overflowing.
            exponent = std::min(exponent * 10 + (m_S[p] - '0'), 1000000L);
            ++p;
        }
        m_Out.exponent = negative ? -exponent : exponent;
        m_Pos = p;
        return true;
    }

    void ReadTrailing() {
        for (;;) {
            // White space is given back when nothing follows it that this loop can take, leaving
            // it to Run to decide on.
            const size_t before = m_Pos;
            if (Has(NumberStyles::AllowTrailingWhite)) SkipWhite();
            bool took = false;
            if (!m_Signed && Has(NumberStyles::AllowTrailingSign) && TakeSign()) {
                took = m_Signed = true;
            } else if (m_Parenthesis && Take(")")) {
                m_Parenthesis = false;
                took = true;
            } else if (!m_Currency && Has(NumberStyles::AllowCurrencySymbol) && Take(m_C.currencySymbol)) {
                took = m_Currency = true;
            }
            if (!took) {
                m_Pos = before;
                return;
            }
        }
    }

    std::string_view m_S;
    const Culture& m_C;
    NumberStyles m_Styles;
    size_t m_Pos = 0;
    bool m_Signed = false;
    bool m_Parenthesis = false;
    bool m_Currency = false;
    Parsed m_Out;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> NonFinite(std::string_view text, const Culture& c) {
    const std::string_view t = Trim(text);
    if (EqualsIgnoreCase(t, c.nanSymbol)) return std::numeric_limits<double>::quiet_NaN();
    if (EqualsIgnoreCase(t, c.positiveInfinitySymbol) ||
        EqualsIgnoreCase(t, c.positiveSign + c.positiveInfinitySymbol))
        return std::numeric_limits<double>::infinity();
    if (EqualsIgnoreCase(t, c.negativeInfinitySymbol) ||
        EqualsIgnoreCase(t, c.negativeSign + c.positiveInfinitySymbol))
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Digits and a decimal exponent only, so the C library reads it the same in every locale.
std::string ScientificText(const Parsed& p) {
    // Each digit after the point lowers the exponent by one: 12.5e3 has digits 125, one of them a
    // fraction, and becomes 125e2.
    const long fraction = static_cast<long>(p.digits.size()) - p.integerDigits;
    return p.digits + "e" + std::to_string(p.exponent - fraction);
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text, const Culture& c, NumberStyles styles) {
    // Symbols for NaN and infinity go first because the scanner needs digits and would refuse
    // them.
    if (const auto special = NonFinite(text, c)) return static_cast<T>(*special);
    const auto parsed = Scanner(text, c, styles).Run();
    if (!parsed) return std::nullopt;
    const std::string scientific = ScientificText(*parsed);
    T magnitude;
    // Reading straight into the target type rounds once. Going through double could round a float
    // twice. A magnitude beyond the range comes back as infinity, not as a failed parse.
    if constexpr (std::is_same_v<T, float>)
        magnitude = std::strtof(scientific.c_str(), nullptr);
    else
        magnitude = std::strtod(scientific.c_str(), nullptr);
    // Negating the magnitude also gives -0 its sign.
    return parsed->negative ? -magnitude : magnitude;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text, const Culture& c, NumberStyles styles) {
    const auto parsed = Scanner(text, c, styles).Run();
    if (!parsed) return std::nullopt;
    // Digits past the point (after the exponent shift) must all be zero.
    const long whole = std::clamp<long>(parsed->integerDigits + parsed->exponent, 0, 100000);
    uint64_t magnitude = 0;
    // The negative side reaches one further, so -2147483648 fits 32 bits while 2147483648 does
    // not.
    const uint64_t limit = parsed->negative ? static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1
                                            : static_cast<uint64_t>(std::numeric_limits<T>::max());
    for (long i = 0; i < whole; ++i) {
        // Past the last digit read, the exponent supplies zeros: 5e2 is read as 500.
        const char digit =
            i < static_cast<long>(parsed->digits.size()) ? parsed->digits[static_cast<size_t>(i)] : '0';
        // Tests before multiplying, so the magnitude never passes the limit. For 2147483648, the
        // last digit gives (2147483647 - 8) / 10 = 214748363, and 214748364 is above it.
        if (magnitude > (limit - static_cast<uint64_t>(digit - '0')) / 10) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<uint64_t>(digit - '0');
    }
    // 5e-1 has no whole digits, so its 5 is met here and the parse fails.
    for (size_t i = static_cast<size_t>(whole); i < parsed->digits.size(); ++i)
        if (parsed->digits[i] != '0') return std::nullopt;
    // Negated as unsigned, since the lowest value has no positive counterpart in T.
    if (parsed->negative) return static_cast<T>(0 - magnitude);
    return static_cast<T>(magnitude);
}

template <typename T> T OrThrow(std::optional<T> value, std::string_view text, const char* type) {
    if (!value) throw FormatError("'" + std::string(text) + "' is not a valid " + type);
    return *value;
}

} // namespace

std::optional<float> TryParseFloat(std::string_view text, const Culture& culture, NumberStyles styles) {
    return ParseFloating<float>(text, culture, styles);
}

std::optional<double> TryParseDouble(std::string_view text, const Culture& culture, NumberStyles styles) {
    return ParseFloating<double>(text, culture, styles);
}

std::optional<int32_t> TryParseInt(std::string_view text, const Culture& culture, NumberStyles styles) {
    return ParseInteger<int32_t>(text, culture, styles);
}

std::optional<int64_t> TryParseLong(std::string_view text, const Culture& culture, NumberStyles styles) {
    return ParseInteger<int64_t>(text, culture, styles);
}

float ParseFloat(std::string_view text, const Culture& culture, NumberStyles styles) {
    return OrThrow(TryParseFloat(text, culture, styles), text, "float");
}

double ParseDouble(std::string_view text, const Culture& culture, NumberStyles styles) {
    return OrThrow(TryParseDouble(text, culture, styles), text, "double");
}

int32_t ParseInt(std::string_view text, const Culture& culture, NumberStyles styles) {
    return OrThrow(TryParseInt(text, culture, styles), text, "32-bit integer");
}

int64_t ParseLong(std::string_view text, const Culture& culture, NumberStyles styles) {
    return OrThrow(TryParseLong(text, culture, styles), text, "64-bit integer");
}

} // namespace engine
