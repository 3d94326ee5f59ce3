/*
 * Formats a decimal value through a custom pattern of digit placeholders, literals and up to three
 * ';' sections. FormatCustomNumber picks the section by sign and zero, Analyze turns it into
 * tokens and counts, RoundFor scales and rounds the digits to fit, and Writer walks the tokens to
 * produce text. The order matters: rounding needs the counts of the whole section, and a value
 * that rounds to zero can send the work back to another section.
 */
#include "engine/base/CustomNumberFormat.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

enum class TokenKind { IntDigit, FracDigit, Point, Literal, Exponent, Percent, PerMille };

struct Token {
    TokenKind kind;
    std::string text; // literal text, or the exponent letter
};

struct Layout {
    std::vector<Token> tokens;
    int intCount = 0;       // '0' and '#' before the point
    // Counted from 0, with -1 for none. In "#0##" it is 1, which makes 4 - 1 = 3 the least number
    // of integer digits written.
    int firstIntZero = -1;  // index of the first '0' among them
    int fracCount = 0;      // placeholders after the point
    // In "0.0#0#" this is 3: the '#' before the last '0' must print too, while the final one may
    // be dropped.
    int minFrac = 0;        // up to the last '0' after the point
    bool grouped = false;   // a ',' between integer placeholders
    int scaleThousands = 0; // ',' right before the point (or the end of the digits): divide by 1000 each
    int percentShift = 0;   // decimal places added by '%' (2) and per-mille (3)
    bool scientific = false;
    bool exponentPlus = false;
    int exponentDigits = 0;
};

constexpr std::string_view k_PerMille = "\u2030";

// Splits at ';' outside quotes and escapes. At most three sections count.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (quote != 0) {
            if (ch == quote) quote = 0;
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
        } else if (ch == '\\') {
            // Skips the escaped character, so "\;" does not split. Inside quotes a backslash has
            // no special meaning, matching how Analyze reads quoted text.
            ++i;
        } else if (ch == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The remainder is added even when empty, so the result has at least one section and index 0
    // is valid for the caller.
    sections.push_back(format.substr(start));
    if (sections.size() > 3) sections.resize(3);
    return sections;
}

// Extends a preceding literal token instead of adding another; Analyze feeds plain text one byte
// at a time, so multi-byte characters are joined again here.
void AddLiteral(Layout& layout, std::string_view text) {
    if (!layout.tokens.empty() && layout.tokens.back().kind == TokenKind::Literal)
        layout.tokens.back().text += text;
    else
        layout.tokens.push_back({TokenKind::Literal, std::string(text)});
}

// Reads "E+00" / "e-0" / "E0" at position i; returns the characters consumed, 0 when it is a literal.
size_t ReadExponent(std::string_view s, size_t i, Layout& layout) {
    size_t j = i + 1;
    bool plus = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
        plus = s[j] == '+';
        ++j;
    }
    size_t zeros = 0;
    while (j + zeros < s.size() && s[j + zeros] == '0')
        ++zeros;
    // Returns before touching the layout when no '0' follows or an exponent was already read. The
    // caller then takes only the letter as literal and reads the sign and zeros as ordinary
    // pattern characters.
    if (zeros == 0 || layout.scientific) return 0;
    layout.scientific = true;
    layout.exponentPlus = plus;
    layout.exponentDigits = static_cast<int>(zeros);
    layout.tokens.push_back({TokenKind::Exponent, std::string(1, s[i])});
    return j + zeros - i;
}

Layout Analyze(std::string_view s) {
    Layout layout;
    bool afterPoint = false;
    // What a comma means depends on whether more integer placeholders follow, which is known only
    // after the scan. "#,##0,," records 1, 4 and 4 with a final count of 4, giving grouping and
    // two divisions by 1000.
    std::vector<int> commaPositions; // integer placeholders seen before each ','
    for (size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch == '0' || ch == '#') {
            if (afterPoint) {
                ++layout.fracCount;
                if (ch == '0') layout.minFrac = layout.fracCount;
                layout.tokens.push_back({TokenKind::FracDigit, {}});
            } else {
                if (ch == '0' && layout.firstIntZero < 0) layout.firstIntZero = layout.intCount;
                ++layout.intCount;
                layout.tokens.push_back({TokenKind::IntDigit, {}});
            }
        } else if (ch == '.') {
            // Only the first point counts; later ones are dropped without output.
            if (!afterPoint) {
                afterPoint = true;
                layout.tokens.push_back({TokenKind::Point, {}});
            }
        } else if (ch == ',') {
            if (!afterPoint && layout.intCount > 0) commaPositions.push_back(layout.intCount);
        } else if (ch == '%') {
            layout.percentShift += 2;
            layout.tokens.push_back({TokenKind::Percent, {}});
        } else if (s.substr(i, k_PerMille.size()) == k_PerMille) {
            layout.percentShift += 3;
            layout.tokens.push_back({TokenKind::PerMille, {}});
            i += k_PerMille.size() - 1;
        } else if (ch == '\'' || ch == '"') {
            const size_t end = s.find(ch, i + 1);
            // An unclosed quote takes the rest of the section as literal text, and setting i to
            // the end then finishes the loop.
            const size_t stop = end == std::string_view::npos ? s.size() : end;
            AddLiteral(layout, s.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (ch == '\\') {
            if (i + 1 < s.size()) AddLiteral(layout, s.substr(++i, 1));
        } else if (ch == 'E' || ch == 'e') {
            const size_t used = ReadExponent(s, i, layout);
            if (used == 0)
                AddLiteral(layout, s.substr(i, 1));
            else
                i += used - 1;
        } else {
            AddLiteral(layout, s.substr(i, 1));
        }
    }
    for (const int position : commaPositions) {
        if (position == layout.intCount)
            ++layout.scaleThousands;
        else
            layout.grouped = true;
    }
    return layout;
}

struct Rounded {
    DecimalDigits value; // mantissa when scientific
    int exponent = 0;
};

// Takes the value by copy, since scaling and rounding change it. The returned digits are already
// shifted for percent and thousands, so Writer only has to place them.
Rounded RoundFor(const Layout& layout, DecimalDigits value) {
    Rounded r;
    // Moving the scale multiplies by powers of ten without touching the digits. It comes before
    // rounding so that decimals are counted on the printed number: 0.1234 under "0.0%" becomes
    // 12.34, then 12.3.
    if (!value.IsZero()) value.scale += layout.percentShift - 3 * layout.scaleThousands;
    if (!layout.scientific) {
        value.RoundToDecimals(layout.fracCount);
        r.value = value;
        return r;
    }
    // The mantissa fills every integer placeholder; with none (".00E+0") it is below one.
    value.RoundToSignificant(std::max(1, layout.intCount + layout.fracCount));
    if (!value.IsZero()) {
        // Read after rounding, so a carry into a new digit is included. For 12340 under "##0.0E+0"
        // the scale is 5 and there are 3 integer placeholders, so the exponent is 2 and the
        // mantissa 123.4.
        r.exponent = value.scale - layout.intCount;
        value.scale = layout.intCount;
    }
    r.value = value;
    return r;
}

// Prepares the integer and fraction digits in the constructor, then emits them token by token. It
// keeps references to the layout, the rounded value and the culture, so all three must outlive it.
class Writer {
public:
    Writer(const Layout& layout, const Rounded& r, const Culture& c) : m_Layout(layout), m_R(r), m_C(c) {
        m_Integer = r.value.IntegerDigits();
        // A scientific mantissa writes a digit at every integer placeholder, '#' too ("##0.0E+0" of 0
        // is "000.0E+0"), as it does for any other value.
        const int minInt = layout.scientific         ? layout.intCount
                           : layout.firstIntZero < 0 ? 0
                                                     : layout.intCount - layout.firstIntZero;
        if (static_cast<int>(m_Integer.size()) < minInt)
            m_Integer.insert(0, static_cast<size_t>(minInt) - m_Integer.size(), '0');
        // Collects one digit per placeholder, then trims trailing zeros down to minFrac: 1.5 under
        // "0.0##" goes from "500" to "5".
        for (int i = 0; i < layout.fracCount; ++i)
            m_Fraction.push_back(r.value.FractionDigit(i));
        while (static_cast<int>(m_Fraction.size()) > layout.minFrac && m_Fraction.back() == '0')
            m_Fraction.pop_back();
    }

    std::string Write() {
        int intIndex = 0;
        int fracIndex = 0;
        for (const Token& token : m_Layout.tokens) {
            switch (token.kind) {
            case TokenKind::IntDigit:
                WriteIntPlaceholder(intIndex++);
                break;
            case TokenKind::FracDigit:
                // A trimmed digit prints nothing, but the index still advances so each placeholder
                // keeps its own decimal place.
                if (fracIndex < static_cast<int>(m_Fraction.size()))
                    m_Out.push_back(m_Fraction[static_cast<size_t>(fracIndex)]);
                ++fracIndex;
                break;
            case TokenKind::Point:
                // Without integer placeholders nothing else would write the whole part, so it goes
                // out here: 12.5 under ".00" gives "12.50".
                if (m_Layout.intCount == 0) WriteDigits(0, m_Integer.size());
                // The separator depends on the digits left after trimming, so 3 under "0.##" is
                // "3" with no dangling point.
                if (!m_Fraction.empty()) m_Out += m_C.numberDecimalSeparator;
                break;
            case TokenKind::Literal:
                m_Out += token.text;
                break;
            case TokenKind::Exponent:
                WriteExponent(token.text);
                break;
            case TokenKind::Percent:
                m_Out += m_C.percentSymbol;
                break;
            case TokenKind::PerMille:
                m_Out += m_C.perMilleSymbol;
                break;
            }
        }
        return m_Out;
    }

private:
    // Placeholder i of n stands for the digit n-1-i places left of the point; the first one also takes
    // every digit the pattern has no placeholder for.
    void WriteIntPlaceholder(int i) {
        // For 12345 under "00-00" the first placeholder writes the surplus "1" and its own "2",
        // and the rest give "3-45", so the result is "123-45".
        const size_t size = m_Integer.size();
        const size_t fromRight = static_cast<size_t>(m_Layout.intCount - 1 - i);
        if (i == 0 && size > static_cast<size_t>(m_Layout.intCount))
            WriteDigits(0, size - static_cast<size_t>(m_Layout.intCount));
        // Skips placeholders beyond the available digits; without the test the unsigned
        // subtraction would wrap around.
        if (fromRight < size) WriteDigits(size - 1 - fromRight, size - fromRight);
    }

    void WriteDigits(size_t from, size_t to) {
        const size_t size = m_Integer.size();
        const size_t group = static_cast<size_t>(m_C.numberGroupSize);
        for (size_t k = from; k < to; ++k) {
            m_Out.push_back(m_Integer[k]);
            // Separators are placed by the number of digits still to the right, counting padding
            // zeros. In 1234567 with groups of 3 they follow the digits with 6 and 3 left, giving
            // "1,234,567". The group > 0 test also prevents a modulo by zero.
            const size_t left = size - 1 - k;
            if (m_Layout.grouped && group > 0 && left > 0 && left % group == 0)
                m_Out += m_C.numberGroupSeparator;
        }
    }

    // The sign is written for negative exponents, and for others only if the pattern had '+'. The
    // zeros set a minimum width: exponent 3 under "E+00" gives "E+03", while a longer exponent is
    // written in full.
    void WriteExponent(const std::string& letter) {
        m_Out += letter;
        if (m_R.exponent < 0)
            m_Out += m_C.negativeSign;
        else if (m_Layout.exponentPlus)
            m_Out += m_C.positiveSign;
        std::string digits = std::to_string(std::abs(m_R.exponent));
        if (static_cast<int>(digits.size()) < m_Layout.exponentDigits)
            digits.insert(0, static_cast<size_t>(m_Layout.exponentDigits) - digits.size(), '0');
        m_Out += digits;
    }

    const Layout& m_Layout;
    const Rounded& m_R;
    const Culture& m_C;
    std::string m_Integer;
    std::string m_Fraction;
    std::string m_Out;
};

} // namespace

std::string FormatCustomNumber(const DecimalDigits& value, std::string_view pattern, const Culture& culture) {
    const std::vector<std::string_view> sections = SplitSections(pattern);
    // A missing or empty section does not count, so negative and zero values then fall back to the
    // first one.
    const auto usable = [&](size_t i) { return i < sections.size() && !sections[i].empty(); };
    const size_t zeroSection = usable(2) ? 2 : 0;

    size_t section = 0;
    if (value.IsZero())
        section = zeroSection;
    else if (value.negative && usable(1))
        section = 1;

    Layout layout = Analyze(sections[section]);
    Rounded rounded = RoundFor(layout, value);
    // A value that rounds to zero is a zero: written by the zero section (or the first), without a sign
    // ("0;-0;0.00" of 0.04 is "0.00", not the value's digits again).
    if (rounded.value.IsZero() && section != zeroSection) {
        // Under "0;(0)" the value -0.4 first picks the second section, rounds to zero there, and
        // is redone with the first to give "0" rather than "(0)".
        section = zeroSection;
        layout = Analyze(sections[section]);
        rounded = RoundFor(layout, DecimalDigits{});
    }
    std::string text = Writer(layout, rounded, culture).Write();
    // Only the first section gets an automatic sign, placed before any literals: -5 under "$0" is
    // "-$5". The negative section supplies its own sign text, and a value rounded to zero gets
    // none.
    if (section == 0 && value.negative && !rounded.value.IsZero()) text.insert(0, culture.negativeSign);
    return text;
}

} // namespace engine
