/*
 * Builds time spans from units, does checked arithmetic on them and prints them. A span is one
 * signed count of ticks, and results that do not fit in it throw instead of wrapping. For
 * printing, the count is split once into a sign and unsigned fields; the standard formats assemble
 * these directly, and longer patterns go through a small interpreter that reads runs of equal
 * letters.
 */
#include "engine/base/TimeSpan.h"

#include "engine/base/Error.h"
#include "engine/base/PatternLiteral.h"

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Rounds to whole milliseconds, halves away from zero: 1.5 ms becomes 2 and -1.5 becomes -2. Finer
// parts of the input are lost.
TimeSpan FromUnits(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) throw ArgumentError("TimeSpan value is not a number");
    const double millis = value * millisecondsPerUnit;
    const double rounded = millis >= 0 ? std::floor(millis + 0.5) : std::ceil(millis - 0.5);
    // The integer division rounds down, so a millisecond count within this limit can be multiplied
    // back into ticks without overflow. Infinite input fails the check below as well.
    constexpr double k_Limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    if (!(std::fabs(rounded) <= k_Limit)) throw ArgumentOutOfRangeError("TimeSpan overflowed");
    return TimeSpan(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

int64_t CheckedTicks(long double ticks) {
    // The range is tested before the cast, because converting a floating value that does not fit
    // an integer is undefined.
    if (ticks > static_cast<long double>(INT64_MAX) || ticks < static_cast<long double>(INT64_MIN))
        throw ArgumentOutOfRangeError("TimeSpan overflowed");
    return static_cast<int64_t>(ticks);
}

// The width is a minimum: 5 at width 2 gives "05", 123 stays "123". Values must not be negative,
// as the zeros would land before the minus sign.
std::string Pad(int64_t value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

// The fields hold the magnitude, with hours below 24 and minutes and seconds below 60; only days
// are open-ended.
struct Parts {
    bool negative;
    uint64_t days, hours, minutes, seconds, fraction; // fraction in ticks
};

Parts Split(int64_t ticks) {
    const bool negative = ticks < 0;
    // Negating in unsigned arithmetic also works for INT64_MIN, whose magnitude does not fit in
    // int64_t.
    const uint64_t t = negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const auto perDay = static_cast<uint64_t>(TimeSpan::TicksPerDay);
    const auto perHour = static_cast<uint64_t>(TimeSpan::TicksPerHour);
    const auto perMinute = static_cast<uint64_t>(TimeSpan::TicksPerMinute);
    const auto perSecond = static_cast<uint64_t>(TimeSpan::TicksPerSecond);
    // Each field is the total in its unit, less what the larger units hold: 90 minutes gives 90 /
    // 60 = 1 hour and 90 % 60 = 30 minutes.
    return {negative, t / perDay, t / perHour % 24, t / perMinute % 60, t / perSecond % 60, t % perSecond};
}

// Leading zeros are restored before cutting, so 500000 ticks become "0500000" and two digits give
// "05". Extra digits are cut, not rounded, and trimming a zero fraction leaves an empty string.
std::string Fraction(uint64_t fraction, int digits, bool trim) {
    std::string text = Pad(static_cast<int64_t>(fraction), 7).substr(0, static_cast<size_t>(digits));
    if (trim)
        while (!text.empty() && text.back() == '0')
            text.pop_back();
    return text;
}

// The sign is not printed here, so a span and its negation give the same text. Separators such as
// ':' must be quoted or escaped, since any unlisted character throws.
std::string Custom(const Parts& p, std::string_view format) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char ch = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch)
            ++run;
        const int count = static_cast<int>(run);
        switch (ch) {
        case 'd':
            if (count > 8) throw FormatError("Bad time span format: " + std::string(format));
            out += Pad(static_cast<int64_t>(p.days), count);
            break;
        case 'h':
        case 'm':
        case 's': {
            if (count > 2) throw FormatError("Bad time span format: " + std::string(format));
            const uint64_t v = ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds;
            out += Pad(static_cast<int64_t>(v), count);
            break;
        }
        case 'f':
        case 'F':
            if (count > 7) throw FormatError("Bad time span format: " + std::string(format));
            out += Fraction(p.fraction, count, ch == 'F');
            break;
        case '\'':
        case '"':
            // The returned position is already past the closing quote, so `continue` skips the run
            // advance at the bottom.
            i = ReadQuotedLiteral(format, i, out);
            continue;
        case '\\':
            if (i + 1 >= format.size())
                throw FormatError("Bad escape in time span format: " + std::string(format));
            out.push_back(format[i + 1]);
            i += 2;
            continue;
        case '%':
            // "%h" is the one-letter field "h" wherever it stands; a lone or doubled '%' is an error.
            if (i + 1 >= format.size() || format[i + 1] == '%')
                throw FormatError("Bad '%' in time span format: " + std::string(format));
            // Passing a single character keeps following letters out of the field: at 5 hours
            // "%hh" prints "55", while "hh" prints "05". A second '%' was rejected above, so the
            // recursion goes one level deep.
            out += Custom(p, format.substr(i + 1, 1));
            i += 2;
            continue;
        default:
            throw FormatError("Bad time span format: " + std::string(format));
        }
        i += run;
    }
    return out;
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// The sum is made in long double because int would overflow from 24856 days times 86400. Parts may
// exceed their usual range or be negative; 25 hours becomes one day and one hour.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : m_Ticks(CheckedTicks((static_cast<long double>(days) * 86400 + static_cast<long double>(hours) * 3600 +
                            static_cast<long double>(minutes) * 60 + seconds) *
                               TicksPerSecond +
                           static_cast<long double>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, 1);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, 1000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, 60'000);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, 3'600'000);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, 86'400'000);
}

TimeSpan TimeSpan::Duration() const {
    // The lowest value has no positive counterpart in 64 bits, so it is refused before the minus
    // is applied.
    if (m_Ticks == INT64_MIN) throw ArgumentOutOfRangeError("The duration of TimeSpan.MinValue does not fit");
    return TimeSpan(m_Ticks < 0 ? -m_Ticks : m_Ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (m_Ticks == INT64_MIN) throw ArgumentOutOfRangeError("TimeSpan.MinValue cannot be negated");
    return TimeSpan(-m_Ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result = 0;
    // The builtin reports overflow as its result, avoiding the undefined behaviour of a signed
    // addition that overflows.
    if (__builtin_add_overflow(m_Ticks, other.m_Ticks, &result))
        throw ArgumentOutOfRangeError("TimeSpan overflowed");
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_sub_overflow(m_Ticks, other.m_Ticks, &result))
        throw ArgumentOutOfRangeError("TimeSpan overflowed");
    return TimeSpan(result);
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    const Parts p = Split(m_Ticks);
    const std::string sign = p.negative ? "-" : "";
    const auto hms = [&](bool padHours) {
        return Pad(static_cast<int64_t>(p.hours), padHours ? 2 : 1) + ":" +
               Pad(static_cast<int64_t>(p.minutes), 2) + ":" + Pad(static_cast<int64_t>(p.seconds), 2);
    };
    // With 1 day, 2:03:04 and half a second, this prints "1.02:03:04.5000000", whatever the
    // culture; "g" gives "1:2:03:04.5" and "G" "1:02:03:04.5000000" with a '.' separator.
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string out = sign + (p.days ? std::to_string(p.days) + "." : "") + hms(true);
        return p.fraction ? out + "." + Fraction(p.fraction, 7, false) : out;
    }
    if (format == "g") {
        std::string out = sign + (p.days ? std::to_string(p.days) + ":" : "") + hms(false);
        return p.fraction ? out + culture.numberDecimalSeparator + Fraction(p.fraction, 7, true) : out;
    }
    // Days and all seven fraction digits are printed even when zero, unlike in the forms above.
    if (format == "G")
        return sign + std::to_string(p.days) + ":" + hms(true) + culture.numberDecimalSeparator +
               Fraction(p.fraction, 7, false);
    // One character is reserved for standard formats, so "h" throws here while "%h" reaches the
    // custom path.
    if (format.size() == 1) throw FormatError("Unknown time span format: " + std::string(format));
    return Custom(p, format);
}

} // namespace engine
