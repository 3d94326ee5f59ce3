#pragma once
#include "engine/base/DateTime.h"

namespace engine {

// The wall clock behind DateTime::Now and DateTime::UtcNow. Tests fix it to a known moment and move it
// by hand; Reset returns to the system clock. Safe from any thread.
class Clock {
public:
    static DateTime UtcNow();
    // A local time is converted to UTC; an unspecified one is taken as UTC.
    static void SetFixed(DateTime time);
    static void Advance(TimeSpan span); // only while fixed
    static void Reset();
    static bool IsFixed();
};

} // namespace engine
