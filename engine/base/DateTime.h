#pragma once
#include "engine/base/Culture.h"
#include "engine/base/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day in the proleptic Gregorian calendar: 100-nanosecond ticks since
// 0001-01-01 00:00:00, with a kind that says whether it is local time, UTC or unspecified. Comparison and
// subtraction look at the ticks only, never at the kind.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01 00:00:00

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch; // UTC

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] and invalid dates fail with ArgumentOutOfRangeError.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Read through engine::Clock, so tests can fix the time.
    static DateTime UtcNow();
    static DateTime Now();   // local
    static DateTime Today(); // local, midnight

    // Seconds (or milliseconds) since 1970-01-01 00:00:00 UTC; the result is UTC.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    // Local times are converted to UTC first; unspecified ones are taken as UTC. Floors toward the past.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_Ticks, kind); }

    constexpr int64_t Ticks() const { return m_Ticks; }
    constexpr DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMillisecond % 1000); }
    ::engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const; // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }

    // Results outside MinValue..MaxValue fail with ArgumentOutOfRangeError. The double forms round to
    // the nearest millisecond (halves away from zero).
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const; // the day is clamped to the target month's length
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    DateTime Subtract(TimeSpan span) const { return Add(-span); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
    constexpr bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

    // Conversions through the device's time zone. A UTC value never changes under ToUniversalTime, a
    // local one never under ToLocalTime; unspecified counts as UTC for ToLocalTime and as local for
    // ToUniversalTime. Results are clamped to MinValue..MaxValue.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // The local time zone's offset from UTC at this moment (zero for UTC values).
    TimeSpan UtcOffset() const;

    // The culture's general form (short date, a space, long time): "MM/dd/yyyy HH:mm:ss" invariant.
    std::string ToString() const; // current culture
    // Standard forms d D t T f F g G s u o, or a custom pattern: d dd ddd dddd, M MM MMM MMMM, y yy yyyy,
    // h hh H HH, m mm, s ss, f..fffffff, F..FFFFFFF, t tt (the culture's AM/PM), z zz zzz, K, ':' and '/'
    // (the culture's separators), 'quoted' and \escaped literals. Throws FormatError on a bad pattern.
    std::string ToString(std::string_view format, const Culture& culture) const;
    std::string ToString(std::string_view format) const; // current culture

private:
    struct Raw {};
    constexpr DateTime(Raw, int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {}

    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;

    struct Civil {
        int year, month, day;
    };
    Civil ToCivil() const;
    static int64_t DateToTicks(int year, int month, int day);
    DateTime WithTicks(int64_t ticks) const;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{Raw{}, MaxTicks, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::UnixEpoch{Raw{}, UnixEpochTicks, DateTimeKind::Utc};

} // namespace engine
