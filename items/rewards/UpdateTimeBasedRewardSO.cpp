/*
 * Waits until a reward can be claimed, claims it, raises an event and waits again.
 */
#include "items/rewards/UpdateTimeBasedRewardSO.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Waits.h"

void UpdateTimeBasedRewardSO::OnEnable() {
    // Ends the routine of an earlier enable; two loops could otherwise both claim.
    if (m_Routine) {
        StopRoutine(m_Routine);
    }
    m_Routine = StartRoutine(ClaimWhenReady());
}

engine::Routine UpdateTimeBasedRewardSO::ClaimWhenReady() {
    auto ready = [this] { return timeBasedRewardSO && timeBasedRewardSO->canGetReward(); };
    while (true) {
        co_yield engine::WaitUntil(ready);
        // The reference is set here because ready tested it. Claiming before the event lets
        // listeners already see the new claim time.
        timeBasedRewardSO->GetReward();
        OnGetReward.Invoke();
    }
}

void UpdateTimeBasedRewardSO::Reflect(engine::TypeBuilder<UpdateTimeBasedRewardSO>& t) {
    t.Base<engine::Behaviour>();
    t.Field("OnGetReward", &UpdateTimeBasedRewardSO::OnGetReward).Private();
    t.Field("timeBasedRewardSO", &UpdateTimeBasedRewardSO::timeBasedRewardSO).Private();
}
