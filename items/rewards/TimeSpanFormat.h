#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/TimeSpan.h"

#include <string>

// Short duration text for timers: "3h 5m ", "5m 7s ", "7s ". Spans of a day or more show their whole
// hours ("26h ").
class TimeSpanFormat {
public:
    virtual ~TimeSpanFormat() = default;

    virtual std::string Convert(engine::TimeSpan span) const;

    // Whole hours of the span, truncated toward zero, days included.
    static long long WholeHours(engine::TimeSpan span);
    // At least two digits; every part of a negative span carries the minus sign.
    static std::string TwoDigits(long long part, engine::TimeSpan span);

    static void Reflect(engine::TypeBuilder<TimeSpanFormat>& t);

    std::string hourSuffix = "h ";
    std::string minSuffix = "m ";
    std::string secSuffix = "s ";
};
