/*
 * Measures the time since a stored claim moment and compares it with the cooldown. Claims move
 * that moment, and the checks and countdown texts are derived from it on each call. The clock and
 * the cooldown are read through virtual methods, so a subclass can replace either for all of this
 * logic.
 */
#include "items/rewards/TimeBasedRewardSO.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/TimeSpan.h"
#include "engine/log/Log.h"
#include "items/rewards/LocalTicksText.h"
#include "items/rewards/TimeSpanFormat.h"

#include <cmath>
#include <limits>

double TimeBasedRewardSO::ElapsedSeconds() const {
    // Negative when the clock stands before the stored claim, for example after it was set back.
    return (Now() - LastRewardTime()).TotalSeconds();
}

engine::DateTime TimeBasedRewardSO::LastRewardTime() const {
    return LocalTicksText::Read(value(), key());
}

void TimeBasedRewardSO::LastRewardTime(engine::DateTime moment) {
    value(LocalTicksText::Write(moment));
}

engine::DateTime TimeBasedRewardSO::Now() const {
    return engine::DateTime::Now();
}

bool TimeBasedRewardSO::canGetReward() const {
    // Strictly greater: with a cooldown of 60, exactly 60 elapsed seconds are not yet enough.
    return ElapsedSeconds() > CoolDownInterval();
}

void TimeBasedRewardSO::GetReward() {
    // Does not test the cooldown itself; callers ask canGetReward first.
    LastRewardTime(Now());
}

void TimeBasedRewardSO::ResetTime() {
    // The earliest moment makes the elapsed time huge, so an ordinary cooldown counts as over.
    LastRewardTime(engine::DateTime::MinValue);
}

int TimeBasedRewardSO::GetRewardByAmount() {
    const int interval = CoolDownInterval();
    if (interval <= 0) {
        return 0; // no cooldown to count in
    }
    // Read once, before the claim moment changes, because both the remainder and the count depend
    // on the old moment. With an interval of 60 and 150 elapsed, the remainder is 30, the claim
    // moves to 30 seconds ago and the count is 2.
    const double elapsed = ElapsedSeconds();
    const double remainder = std::fmod(elapsed, static_cast<double>(interval));
    LastRewardTime(Now().AddSeconds(-remainder));
    const float count = std::floor(static_cast<float>(elapsed) / static_cast<float>(interval));
    // A last claim at the earliest time can be more intervals ago than an int holds.
    if (count >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (count <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(count);
}

std::string TimeBasedRewardSO::remainingTime() const {
    const auto left = engine::TimeSpan::FromSeconds(CoolDownInterval() - ElapsedSeconds());
    // 3725 seconds left read "01h02m05s", and 65 seconds overdue read "-00h-01m-05s".
    return TimeSpanFormat::TwoDigits(TimeSpanFormat::WholeHours(left), left) + "h" +
           TimeSpanFormat::TwoDigits(left.Minutes(), left) + "m" +
           TimeSpanFormat::TwoDigits(left.Seconds(), left) + "s";
}

std::string TimeBasedRewardSO::remainingTimeInMinute() const {
    const auto left = engine::TimeSpan::FromSeconds(CoolDownInterval() - ElapsedSeconds());
    // Minutes is the part within the hour, so 3725 seconds left read "02:05".
    return TimeSpanFormat::TwoDigits(left.Minutes(), left) + ":" +
           TimeSpanFormat::TwoDigits(left.Seconds(), left);
}

void TimeBasedRewardSO::RemainingTime() const {
    engine::Log::Info(remainingTime());
}

void TimeBasedRewardSO::Reflect(engine::TypeBuilder<TimeBasedRewardSO>& t) {
    t.Base<PPrefStringVariable>();
    t.Field("coolDownInterval", &TimeBasedRewardSO::coolDownInterval).Protected();
}
