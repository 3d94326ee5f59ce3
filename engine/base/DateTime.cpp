/*
 * Turns a count of 100-nanosecond ticks into calendar fields and back, and builds range-checked
 * arithmetic, Unix time and time-zone conversion on that count. Calendar input goes through
 * DateToTicks, which rejects invalid dates; ToCivil runs the same day arithmetic in reverse.
 * Arithmetic works out a new tick count and hands it to WithTicks, so the kind survives and the
 * constructor checks the range. Zone conversions clamp at the ends of the range instead and set
 * the kind themselves.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Clock.h"
#include "engine/base/Error.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Days before each month, with common years in row 0 and leap years in row 1. The thirteenth entry
// is the length of the year, so neighbouring entries give the length of a month and the search in
// ToCivil stops at December at the latest.
constexpr int k_DaysBefore[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Days from 0001-01-01 to 1 January of the year, with the leap days of the years before it. For
// 1970, y is 1969 and the sum is 718685 + 492 - 19 + 4 = 719162.
int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Integer division truncates toward zero, which would put instants before 1970 in the wrong unit:
// -1 / 1000 is 0, while the floor is -1. The divisor must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

void CheckTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw ArgumentOutOfRangeError("DateTime ticks out of range: " + std::to_string(ticks));
}

// Rounds the offset to whole milliseconds before it touches the ticks: -1.5 ms becomes ceil(-2.0)
// = -2, which is -20000 ticks.
int64_t AddRoundedMillis(int64_t ticks, double value, double millisPerUnit) {
    if (std::isnan(value)) throw ArgumentError("DateTime offset is not a number");
    const double millis = value * millisPerUnit;
    const double rounded = millis >= 0 ? std::floor(millis + 0.5) : std::ceil(millis - 0.5);
    constexpr double k_Limit = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond);
    // Has to come before the cast, because converting a double that does not fit int64_t is
    // undefined. Infinity fails here too. Within the limit the sum is at most twice MaxTicks,
    // which still fits, so CheckTicks sees the true value.
    if (!(std::fabs(rounded) <= k_Limit)) throw ArgumentOutOfRangeError("DateTime result out of range");
    const int64_t result = ticks + static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond;
    CheckTicks(result);
    return result;
}

// Offset of local time from UTC at the UTC instant `utcSeconds` since 1970, from the C library's zone.
int64_t LocalOffsetSeconds(int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // A failed lookup counts as an offset of zero, so local time then equals UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

int64_t Clamp(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Floors, so the tick just before the epoch belongs to second -1 and not to second 0.
int64_t UnixSecondsOf(int64_t ticks) {
    return FloorDiv(ticks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {
    CheckTicks(ticks);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : m_Ticks(DateToTicks(year, month, day)), m_Kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_Ticks(DateToTicks(year, month, day)), m_Kind(kind) {
    // DateToTicks has already checked the date. With these bounds the time of day stays below 24
    // hours, so the sum cannot pass MaxTicks and needs no further check.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw ArgumentOutOfRangeError("Time of day out of range");
    m_Ticks += hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
               second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

int64_t DateTime::DateToTicks(int year, int month, int day) {
    // Evaluation stops at the first failing test, so DaysInMonth sees only a valid year and month,
    // and the error names the whole date.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw ArgumentOutOfRangeError("Date out of range: " + std::to_string(year) + "-" +
                                      std::to_string(month) + "-" + std::to_string(day));
    const int64_t days = DaysBeforeYear(year) + k_DaysBefore[IsLeapYear(year)][month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeError("Year out of range: " + std::to_string(year));
    // 1900 is divisible by 100 but not by 400, so it is a common year; 2000 is a leap year.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeError("Month out of range: " + std::to_string(month));
    const int leap = IsLeapYear(year) ? 1 : 0;
    return k_DaysBefore[leap][month] - k_DaysBefore[leap][month - 1];
}

// Takes whole cycles of 400, 100, 4 and 1 years off the zero-based day number, then finds the
// month in the table.
DateTime::Civil DateTime::ToCivil() const {
    int64_t n = m_Ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle divides to 4, because its last century is one day longer;
    // the last day of a leap year does the same to y1. 2000-12-31 is day 730484: y400 is 4 with
    // 146096 left, y100 is cut from 4 to 3, y4 is 24 with 1460 left, y1 is cut from 4 to 3, and
    // zero-based day 365 of 2000 remains.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* before = k_DaysBefore[IsLeapYear(year)];
    int month = 1;
    while (n >= before[month])
        ++month;
    return {year, month, static_cast<int>(n - before[month - 1] + 1)};
}

int DateTime::Year() const {
    return ToCivil().year;
}
int DateTime::Month() const {
    return ToCivil().month;
}
int DateTime::Day() const {
    return ToCivil().day;
}

::engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<::engine::DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    return static_cast<int>(m_Ticks / TimeSpan::TicksPerDay - DaysBeforeYear(Year())) + 1;
}

DateTime DateTime::Date() const {
    return WithTicks(m_Ticks - m_Ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::WithTicks(int64_t ticks) const {
    return DateTime(ticks, m_Kind);
}

DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}
DateTime DateTime::Now() {
    return Clock::UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t k_Max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr int64_t k_Min = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    // Tested before the multiplication below, which therefore cannot overflow.
    if (seconds < k_Min || seconds > k_Max)
        throw ArgumentOutOfRangeError("Unix seconds out of range: " + std::to_string(seconds));
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t k_Max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    constexpr int64_t k_Min = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds < k_Min || milliseconds > k_Max)
        throw ArgumentOutOfRangeError("Unix milliseconds out of range: " + std::to_string(milliseconds));
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
    const DateTime utc = m_Kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    return UnixSecondsOf(utc.m_Ticks);
}

int64_t DateTime::ToUnixMilliseconds() const {
    const DateTime utc = m_Kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    return FloorDiv(utc.m_Ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::Add(TimeSpan span) const {
    int64_t result = 0;
    // Signed overflow is undefined, so the builtin detects it; the range tests run only when the
    // sum did fit.
    if (__builtin_add_overflow(m_Ticks, span.Ticks(), &result) || result < 0 || result > MaxTicks)
        throw ArgumentOutOfRangeError("DateTime result out of range");
    return WithTicks(result);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return Add(TimeSpan(ticks));
}
DateTime DateTime::AddMilliseconds(double value) const {
    return WithTicks(AddRoundedMillis(m_Ticks, value, 1));
}
DateTime DateTime::AddSeconds(double value) const {
    return WithTicks(AddRoundedMillis(m_Ticks, value, 1e3));
}
DateTime DateTime::AddMinutes(double value) const {
    return WithTicks(AddRoundedMillis(m_Ticks, value, 6e4));
}
DateTime DateTime::AddHours(double value) const {
    return WithTicks(AddRoundedMillis(m_Ticks, value, 3.6e6));
}
DateTime DateTime::AddDays(double value) const {
    return WithTicks(AddRoundedMillis(m_Ticks, value, 8.64e7));
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw ArgumentOutOfRangeError("Months out of range");
    const Civil c = ToCivil();
    // Counting months from year 0 turns the carry into other years into a plain division.
    // 2024-01-31 plus one month gives index 24289, year 2024, month 2, and the day is cut from 31
    // to 29. The time of day is added back unchanged.
    const int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    const int64_t year = FloorDiv(index, 12);
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeError("DateTime result out of range");
    const int month = static_cast<int>(index - year * 12) + 1;
    const int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    return WithTicks(DateToTicks(static_cast<int>(year), month, day) + m_Ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    // Keeps years * 12 from overflowing and inside the limit that AddMonths accepts.
    if (years < -10000 || years > 10000) throw ArgumentOutOfRangeError("Years out of range");
    return AddMonths(years * 12);
}

TimeSpan DateTime::UtcOffset() const {
    if (m_Kind == DateTimeKind::Utc) return TimeSpan::Zero;
    // Find the UTC instant whose local time is this one: guess with the offset at the local reading, then
    // correct with the offset at the guess (right except inside a skipped or repeated hour).
    const int64_t localSeconds = UnixSecondsOf(m_Ticks);
    // In a zone at +02:00 a reading of 12:00 gives the guess 10:00 UTC, and the offset in force at
    // that instant is the result.
    const int64_t guess = localSeconds - LocalOffsetSeconds(localSeconds);
    return TimeSpan(LocalOffsetSeconds(guess) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToLocalTime() const {
    if (m_Kind == DateTimeKind::Local) return *this;
    // The ticks are read as UTC here, so one lookup gives the offset and no guess as in UtcOffset
    // is needed.
    const int64_t offset = LocalOffsetSeconds(UnixSecondsOf(m_Ticks)) * TimeSpan::TicksPerSecond;
    return DateTime(Clamp(m_Ticks + offset), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc) return *this;
    const DateTime local(m_Ticks, DateTimeKind::Local);
    // The offset can push a value near either end out of range. Clamping returns the end itself,
    // where the constructor would throw.
    return DateTime(Clamp(m_Ticks - local.UtcOffset().Ticks()), DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    return ToString("G", *Culture::Current());
}

std::string DateTime::ToString(std::string_view format) const {
    return ToString(format, *Culture::Current());
}

} // namespace engine
