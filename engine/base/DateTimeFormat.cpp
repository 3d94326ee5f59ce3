#include "engine/base/DateTime.h"
#include "engine/base/Error.h"

#include <cstdlib>

namespace engine {
namespace {

std::string Pad(int64_t value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

[[noreturn]] void Bad(std::string_view format) {
    throw FormatError("Bad date-time format: '" + std::string(format) + "'");
}

std::string Offset(const DateTime& t, int count, bool withMinutes) {
    const int64_t minutes = t.UtcOffset().Ticks() / TimeSpan::TicksPerMinute;
    const int64_t m = std::llabs(minutes);
    std::string out = minutes < 0 ? "-" : "+";
    out += Pad(m / 60, count >= 2 ? 2 : 1);
    if (withMinutes)
        out += ":" + Pad(m % 60, 2);
    return out;
}

class DateWriter {
public:
    DateWriter(const DateTime& t, const Culture& c) : t_(t), c_(c) {}

    std::string Write(std::string_view format) {
        for (size_t i = 0; i < format.size();) {
            const char ch = format[i];
            size_t run = 1;
            while (i + run < format.size() && format[i + run] == ch)
                ++run;
            if (ch == '\'' || ch == '"') {
                const size_t end = format.find(ch, i + 1);
                if (end == std::string_view::npos)
                    Bad(format);
                out_ += format.substr(i + 1, end - i - 1);
                i = end + 1;
            } else if (ch == '\\') {
                if (i + 1 >= format.size())
                    Bad(format);
                out_.push_back(format[i + 1]);
                i += 2;
            } else if (ch == '%') {
                ++i; // marks a one-letter custom pattern
            } else {
                Field(ch, static_cast<int>(run), format);
                i += run;
            }
        }
        return out_;
    }

private:
    void Field(char ch, int n, std::string_view format) {
        switch (ch) {
        case 'd':
            if (n <= 2)
                out_ += Pad(t_.Day(), n);
            else
                out_ += (n == 3 ? c_.abbreviatedDayNames : c_.dayNames)[static_cast<size_t>(t_.DayOfWeek())];
            break;
        case 'M':
            if (n <= 2)
                out_ += Pad(t_.Month(), n);
            else
                out_ +=
                    (n == 3 ? c_.abbreviatedMonthNames : c_.monthNames)[static_cast<size_t>(t_.Month() - 1)];
            break;
        case 'y':
            out_ += n <= 2 ? Pad(t_.Year() % 100, n) : Pad(t_.Year(), n);
            break;
        case 'h':
            out_ += Pad(t_.Hour() % 12 == 0 ? 12 : t_.Hour() % 12, std::min(n, 2));
            break;
        case 'H':
            out_ += Pad(t_.Hour(), std::min(n, 2));
            break;
        case 'm':
            out_ += Pad(t_.Minute(), std::min(n, 2));
            break;
        case 's':
            out_ += Pad(t_.Second(), std::min(n, 2));
            break;
        case 'f':
        case 'F':
            Fraction(ch == 'F', n, format);
            break;
        case 't': {
            const std::string& designator = t_.Hour() < 12 ? c_.amDesignator : c_.pmDesignator;
            out_ += n == 1 ? designator.substr(0, designator.empty() ? 0 : 1) : designator;
            break;
        }
        case 'z':
            out_ += Offset(t_, n, n >= 3);
            break;
        case 'K':
            if (t_.Kind() == DateTimeKind::Utc)
                out_ += "Z";
            else if (t_.Kind() == DateTimeKind::Local)
                out_ += Offset(t_, 2, true);
            break;
        case 'g':
            out_ += "A.D.";
            break;
        case ':':
            for (int k = 0; k < n; ++k)
                out_ += c_.timeSeparator;
            break;
        case '/':
            for (int k = 0; k < n; ++k)
                out_ += c_.dateSeparator;
            break;
        default:
            out_.append(static_cast<size_t>(n), ch);
        }
    }

    void Fraction(bool trim, int n, std::string_view format) {
        if (n > 7)
            Bad(format);
        std::string digits = Pad(t_.Ticks() % TimeSpan::TicksPerSecond, 7).substr(0, static_cast<size_t>(n));
        if (trim) {
            while (!digits.empty() && digits.back() == '0')
                digits.pop_back();
            if (digits.empty() && !out_.empty() && out_.back() == '.')
                out_.pop_back();
        }
        out_ += digits;
    }

    const DateTime& t_;
    const Culture& c_;
    std::string out_;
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
        return "MMMM dd";
    case 'Y':
    case 'y':
        return "yyyy MMMM";
    default:
        return {};
    }
}

} // namespace

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    if (format.empty())
        format = "G";
    if (format.size() == 1) {
        // Fixed, culture-free forms.
        if (format == "o" || format == "O")
            return DateWriter(*this, Culture::Invariant()).Write("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
        if (format == "s")
            return DateWriter(*this, Culture::Invariant()).Write("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
        if (format == "u")
            return DateWriter(*this, Culture::Invariant()).Write("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
        const std::string pattern = StandardPattern(format[0], culture);
        if (pattern.empty())
            Bad(format);
        return DateWriter(*this, culture).Write(pattern);
    }
    return DateWriter(*this, culture).Write(format);
}

} // namespace engine
