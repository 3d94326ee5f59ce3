/*
 * Writes a date and time as text from a pattern. ToString settles the format first: an empty one
 * becomes "G", a single letter is replaced by a fixed or culture pattern, and anything longer is
 * taken as a custom pattern. DateWriter then walks the pattern from left to right, copies
 * literals, turns runs of equal letters into fields and collects the text in m_Out. A malformed
 * pattern ends in FormatError, so no partial text is returned.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Error.h"
#include "engine/base/PatternLiteral.h"

#include <cstdlib>

namespace engine {
namespace {

// The width is a minimum: a longer number is written whole, never cut.
std::string Pad(int64_t value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

[[noreturn]] void Bad(std::string_view format) {
    throw FormatError("Bad date-time format: '" + std::string(format) + "'");
}

std::string Offset(const DateTime& t, int count, bool withMinutes) {
    const int64_t minutes = t.UtcOffset().Ticks() / TimeSpan::TicksPerMinute;
    // The sign is taken from the total and the parts from its magnitude, so it appears once: -210
    // minutes gives "-", 210 / 60 = 3 and 210 % 60 = 30, written "-03:30".
    const int64_t m = std::llabs(minutes);
    std::string out = minutes < 0 ? "-" : "+";
    out += Pad(m / 60, count >= 2 ? 2 : 1);
    if (withMinutes) out += ":" + Pad(m % 60, 2);
    return out;
}

// Keeps references to the value and the culture, so both must outlive it. The output accumulates
// across calls to Write, so each text needs a fresh writer.
class DateWriter {
public:
    DateWriter(const DateTime& t, const Culture& c) : m_T(t), m_C(c) {}

    std::string Write(std::string_view format) {
        for (size_t i = 0; i < format.size();) {
            const char ch = format[i];
            size_t run = 1;
            while (i + run < format.size() && format[i + run] == ch)
                ++run;
            if (ch == '\'' || ch == '"') {
                // The returned index is where the scan goes on; the run length counted above is
                // not used for quotes, escapes or '%'.
                i = ReadQuotedLiteral(format, i, m_Out);
            } else if (ch == '\\') {
                if (i + 1 >= format.size()) Bad(format);
                m_Out.push_back(format[i + 1]);
                i += 2;
            } else if (ch == '%') {
                // "%d" is the one-letter field "d" wherever it stands ("d" alone would be a standard form).
                if (i + 1 >= format.size() || format[i + 1] == '%') Bad(format);
                // The nested call appends to the same m_Out, so its return value can be dropped.
                // Just one letter belongs to the '%': "%dd" on the 7th writes "7" twice.
                Write(format.substr(i + 1, 1));
                i += 2;
            } else {
                Field(ch, static_cast<int>(run), format);
                i += run;
            }
        }
        return m_Out;
    }

private:
    void Field(char ch, int n, std::string_view format) {
        switch (ch) {
        case 'd':
            // One or two letters give the number, three the short name, four or more the full
            // name. The name lists are indexed by DayOfWeek, so they must start with Sunday.
            if (n <= 2)
                m_Out += Pad(m_T.Day(), n);
            else
                m_Out +=
                    (n == 3 ? m_C.abbreviatedDayNames : m_C.dayNames)[static_cast<size_t>(m_T.DayOfWeek())];
            break;
        case 'M':
            if (n <= 2)
                m_Out += Pad(m_T.Month(), n);
            else
                m_Out += (n == 3 ? m_C.abbreviatedMonthNames
                                 : m_C.monthNames)[static_cast<size_t>(m_T.Month() - 1)];
            break;
        case 'y':
            // For 2005, "yy" gives 5 padded to "05", while "yyy" gives "2005" because the padding
            // does not shorten.
            m_Out += n <= 2 ? Pad(m_T.Year() % 100, n) : Pad(m_T.Year(), n);
            break;
        case 'h':
            // Hours 0 and 12 both read 12 on a 12-hour clock; 13 reads 1.
            m_Out += Pad(m_T.Hour() % 12 == 0 ? 12 : m_T.Hour() % 12, std::min(n, 2));
            break;
        case 'H':
            m_Out += Pad(m_T.Hour(), std::min(n, 2));
            break;
        case 'm':
            m_Out += Pad(m_T.Minute(), std::min(n, 2));
            break;
        case 's':
            m_Out += Pad(m_T.Second(), std::min(n, 2));
            break;
        case 'f':
        case 'F':
            Fraction(ch == 'F', n, format);
            break;
        case 't': {
            const std::string& designator = m_T.Hour() < 12 ? m_C.amDesignator : m_C.pmDesignator;
            // An empty designator writes nothing, whatever the run length.
            m_Out += n == 1 ? designator.substr(0, designator.empty() ? 0 : 1) : designator;
            break;
        }
        case 'z':
            m_Out += Offset(m_T, n, n >= 3);
            break;
        case 'K':
            // Each K is a field of its own: "KK" writes the offset twice.
            for (int k = 0; k < n; ++k) {
                // An unspecified kind matches neither branch and writes nothing.
                if (m_T.Kind() == DateTimeKind::Utc)
                    m_Out += "Z";
                else if (m_T.Kind() == DateTimeKind::Local)
                    m_Out += Offset(m_T, 2, true);
            }
            break;
        case 'g':
            // The years start at 1, so the era is constant, and a run of any length writes it
            // once.
            m_Out += "A.D.";
            break;
        case ':':
            for (int k = 0; k < n; ++k)
                m_Out += m_C.timeSeparator;
            break;
        case '/':
            for (int k = 0; k < n; ++k)
                m_Out += m_C.dateSeparator;
            break;
        default:
            // Other characters, such as '-', spaces and 'T', are copied as they stand.
            m_Out.append(static_cast<size_t>(n), ch);
        }
    }

    void Fraction(bool trim, int n, std::string_view format) {
        if (n > 7) Bad(format);
        // Padding to all seven digits comes first, or leading zeros would be lost: 0.05 s is
        // 500000 ticks, "0500000", so "fff" gives "050" and "FFF" gives "05". Digits beyond n are
        // cut, not rounded.
        std::string digits = Pad(m_T.Ticks() % TimeSpan::TicksPerSecond, 7).substr(0, static_cast<size_t>(n));
        if (trim) {
            while (!digits.empty() && digits.back() == '0')
                digits.pop_back();
            // With nothing left of the fraction, a point written just before it goes too: "ss.FFF"
            // on a whole second gives "07", not "07.".
            if (digits.empty() && !m_Out.empty() && m_Out.back() == '.') m_Out.pop_back();
        }
        m_Out += digits;
    }

    const DateTime& m_T;
    const Culture& m_C;
    std::string m_Out;
};

// The custom pattern a one-letter standard format stands for, "" for an unknown letter.
std::string StandardPattern(char letter, const Culture& c) {
    switch (letter) {
    case 'd':
        return c.shortDatePattern;
    case 'D':
        return c.longDatePattern;
    case 't':
        return c.shortTimePattern;
    case 'T':
        return c.longTimePattern;
    case 'f':
        return c.longDatePattern + " " + c.shortTimePattern;
    case 'F':
        return c.longDatePattern + " " + c.longTimePattern;
    case 'g':
        return c.shortDatePattern + " " + c.shortTimePattern;
    case 'G':
        return c.shortDatePattern + " " + c.longTimePattern;
    case 'M':
    case 'm':
        return c.monthDayPattern;
    case 'Y':
    case 'y':
        return c.yearMonthPattern;
    default:
        return {};
    }
}

} // namespace

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        // Fixed, culture-free forms.
        if (format == "o" || format == "O")
            return DateWriter(*this, Culture::Invariant()).Write("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
        if (format == "s")
            return DateWriter(*this, Culture::Invariant()).Write("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
        // The Z is a quoted literal and the ticks are written unconverted, so a local value needs
        // ToUniversalTime first.
        if (format == "u")
            return DateWriter(*this, Culture::Invariant()).Write("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
        const std::string pattern = StandardPattern(format[0], culture);
        if (pattern.empty()) Bad(format);
        return DateWriter(*this, culture).Write(pattern);
    }
    return DateWriter(*this, culture).Write(format);
}

} // namespace engine
