/*
 * Splits a time span into parts and joins them as text. Convert gives the short form with
 * configurable suffixes, while the static helpers serve callers that build fixed-width countdowns.
 */
#include "items/rewards/TimeSpanFormat.h"

#include <cstdlib>

#include "engine/assets/TypeBuilder.h"

long long TimeSpanFormat::WholeHours(engine::TimeSpan span) {
    // Divides the full tick count, so 26 hours stay 26 instead of wrapping at a day.
    return span.Ticks() / engine::TimeSpan::TicksPerHour;
}

std::string TimeSpanFormat::TwoDigits(long long part, engine::TimeSpan span) {
    std::string digits = std::to_string(std::llabs(part));
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    // The sign comes from the span because a part of 0 cannot carry one: 5 seconds overdue give
    // "-00" for the minutes.
    return span.Ticks() < 0 ? "-" + digits : digits;
}

std::string TimeSpanFormat::Convert(engine::TimeSpan span) const {
    const long long h = WholeHours(span);
    const int m = span.Minutes();
    const int s = span.Seconds();
    if (h > 0) {
        // Seconds are dropped once there are hours: 3h 0m 40s gives "3h ".
        return m > 0 ? std::to_string(h) + hourSuffix + std::to_string(m) + minSuffix
                     : std::to_string(h) + hourSuffix;
    }
    if (m > 0) {
        return s > 0 ? std::to_string(m) + minSuffix + std::to_string(s) + secSuffix
                     : std::to_string(m) + minSuffix;
    }
    // A zero span ends up here and gives "0s ".
    return std::to_string(s) + secSuffix;
}

void TimeSpanFormat::Reflect(engine::TypeBuilder<TimeSpanFormat>& t) {
    t.Field("hourSuffix", &TimeSpanFormat::hourSuffix);
    t.Field("minSuffix", &TimeSpanFormat::minSuffix);
    t.Field("secSuffix", &TimeSpanFormat::secSuffix);
}
