#pragma once
#include "core/persistence/PPrefIntVariable.h"
#include "engine/object/Ref.h"
#include "items/rewards/TimeBasedRewardSO.h"

// Claimable once per local calendar day: each claim sets the stored cooldown to the whole seconds
// left until 23:59:59 of the claim's date.
class DayBasedRewardSO : public TimeBasedRewardSO {
public:
    int CoolDownInterval() const override;
    void CoolDownInterval(int seconds) override;
    void GetReward() override;

    static void Reflect(engine::TypeBuilder<DayBasedRewardSO>& t);

protected:
    engine::Ref<PPrefIntVariable> coolDownIntervalPPref;
};
