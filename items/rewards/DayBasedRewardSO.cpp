/*
 * Replaces the base class's fixed cooldown with one held in a preference variable and recomputed
 * at every claim. The inherited checks and countdown texts call the virtual CoolDownInterval, so
 * they pick up the stored value without changes here.
 */
#include "items/rewards/DayBasedRewardSO.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/TimeSpan.h"
#include "engine/log/Log.h"

#include <cmath>

int DayBasedRewardSO::CoolDownInterval() const {
    // With no variable assigned the cooldown reads as 0, so the base check passes as soon as any
    // time has elapsed.
    if (!coolDownIntervalPPref) {
        engine::Log::Error("DayBasedRewardSO " + key() + " has no coolDownIntervalPPref");
        return 0;
    }
    return coolDownIntervalPPref->value();
}

void DayBasedRewardSO::CoolDownInterval(int seconds) {
    if (!coolDownIntervalPPref) {
        engine::Log::Error("DayBasedRewardSO " + key() + " has no coolDownIntervalPPref");
        return;
    }
    coolDownIntervalPPref->value(seconds);
}

void DayBasedRewardSO::GetReward() {
    // The base call stamps the claim time, from which the new cooldown is counted.
    TimeBasedRewardSO::GetReward();
    const engine::DateTime now = Now();
    const engine::DateTime endOfDay = now.Date() + engine::TimeSpan(23, 59, 59);
    // A claim at 20:00:00 stores 14399 seconds; trunc drops fractions, so 20:00:00.4 stores 14398.
    CoolDownInterval(static_cast<int>(std::trunc((endOfDay - now).TotalSeconds())));
}

void DayBasedRewardSO::Reflect(engine::TypeBuilder<DayBasedRewardSO>& t) {
    t.Base<TimeBasedRewardSO>();
    t.Field("coolDownIntervalPPref", &DayBasedRewardSO::coolDownIntervalPPref).Protected();
}
