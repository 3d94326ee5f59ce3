#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "items/rewards/TimeBasedRewardSO.h"

// Claims a reward as soon as its cooldown is over, again and again while enabled; the wired event
// grants what the claim gives.
class UpdateTimeBasedRewardSO : public engine::Behaviour {
public:
    engine::WiredEvent<>& onGetReward() { return OnGetReward; }

    static void Reflect(engine::TypeBuilder<UpdateTimeBasedRewardSO>& t);

protected:
    void OnEnable() override;

private:
    engine::Routine ClaimWhenReady();

    engine::WiredEvent<> OnGetReward;
    engine::Ref<TimeBasedRewardSO> timeBasedRewardSO;
    engine::RoutineHandle m_Routine;
};
