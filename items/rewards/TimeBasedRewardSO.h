#pragma once
#include "core/persistence/PPrefStringVariable.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/DateTime.h"

#include <string>

// A free reward claimable once per cooldown on the local clock. The stored text is the tick count of
// the last claim; the cooldown is in seconds.
class TimeBasedRewardSO : public PPrefStringVariable {
public:
    virtual int CoolDownInterval() const { return coolDownInterval; }
    virtual void CoolDownInterval(int seconds) { coolDownInterval = seconds; }
    virtual std::string lastRewardTime() const { return value(); }
    virtual void lastRewardTime(const std::string& text) { value(text); }
    // Left until the next claim as "00h00m00s" and "00:00"; negative parts once the cooldown passed.
    virtual std::string remainingTime() const;
    virtual std::string remainingTimeInMinute() const;
    virtual bool canGetReward() const;
    virtual engine::DateTime LastRewardTime() const;
    virtual void LastRewardTime(engine::DateTime moment);
    virtual engine::DateTime Now() const;
    // Claims every full cooldown that has passed and keeps the partial one running.
    virtual int GetRewardByAmount();
    virtual void GetReward();
    virtual void ResetTime();
    virtual void RemainingTime() const;

    static void Reflect(engine::TypeBuilder<TimeBasedRewardSO>& t);

protected:
    double ElapsedSeconds() const;

    int coolDownInterval = 0;
};
