/*
 * Supplies UTC time either from the system clock or from a stored tick count, chosen by an atomic
 * flag that SetFixed raises and Reset lowers.
 */
#include "engine/base/Clock.h"

#include "engine/base/Error.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<bool> g_fixed{false};
std::atomic<int64_t> g_fixedTicks{0};

} // namespace

DateTime Clock::UtcNow() {
    if (g_fixed.load()) return DateTime(g_fixedTicks.load(), DateTimeKind::Utc);
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 nanoseconds, so one second is 1,000,000,000 / 100 = 10,000,000 ticks.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

void Clock::SetFixed(DateTime time) {
    const DateTime utc = time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
    // The ticks are stored before the flag, so a reader that sees the flag raised does not pick up
    // the ticks from before this call.
    g_fixedTicks.store(utc.Ticks());
    g_fixed.store(true);
}

void Clock::Advance(TimeSpan span) {
    if (!g_fixed.load()) throw InvalidOperationError("Clock::Advance needs a fixed clock");
    const DateTime next = DateTime(g_fixedTicks.load(), DateTimeKind::Utc).Add(span);
    g_fixedTicks.store(next.Ticks());
}

void Clock::Reset() {
    g_fixed.store(false);
}

bool Clock::IsFixed() {
    return g_fixed.load();
}

} // namespace engine
