#pragma once
#include "engine/base/Culture.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // The double forms round to the nearest millisecond (halves away from zero); NaN fails with
    // ArgumentError, a result beyond the range with ArgumentOutOfRangeError.
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr int64_t Ticks() const { return m_Ticks; }
    // Components truncate toward zero, so a negative span has negative components.
    int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    TimeSpan Duration() const; // the absolute length
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // "c" (the default), "g" ("[-][d:]h:mm:ss[.FFFFFFF]"), "G" ("[-]d:hh:mm:ss.fffffff"), or a custom
    // pattern of d, hh, mm, ss, f, F with quoted or escaped literals ("%h" is one field of one letter).
    // Throws FormatError on a bad pattern.
    std::string ToString(std::string_view format, const Culture& culture = Culture::Invariant()) const;

private:
    int64_t m_Ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

} // namespace engine
