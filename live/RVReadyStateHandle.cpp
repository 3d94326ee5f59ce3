/*
 * Runs a routine while enabled that turns the polled readiness of rewarded videos into two events.
 * OnEnable starts it and OnDisable stops it through the kept handle.
 */
#include "live/RVReadyStateHandle.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Waits.h"
#include "live/ads/AdsManager.h"

namespace Corvane::Monetization {

void RVReadyStateHandle::OnEnable() {
    m_Routine = StartRoutine(FollowReadyState());
}

void RVReadyStateHandle::OnDisable() {
    // A disabled behaviour's routines would run on.
    StopRoutine(m_Routine);
    m_Routine = {};
}

// Static, so that it can be handed to the waits as a plain function.
bool RVReadyStateHandle::IsRewardedReady() {
    const AdsManager* ads = AdsManager::Instance();
    return ads != nullptr && ads->IsReadyRewarded();
}

engine::Routine RVReadyStateHandle::FollowReadyState() {
    while (true) {
        // Each pass reports the state, then sleeps until it flips. Starting not ready, with a
        // video loading later, gives OnRVNotReady, a wait, then OnRVReady.
        if (IsRewardedReady()) {
            OnRVReady.Invoke();
            co_yield engine::WaitWhile(&RVReadyStateHandle::IsRewardedReady);
        } else {
            OnRVNotReady.Invoke();
            co_yield engine::WaitUntil(&RVReadyStateHandle::IsRewardedReady);
        }
    }
}

void RVReadyStateHandle::Reflect(engine::TypeBuilder<RVReadyStateHandle>& t) {
    t.Base<engine::Behaviour>();
    t.Field("OnRVReady", &RVReadyStateHandle::OnRVReady);
    t.Field("OnRVNotReady", &RVReadyStateHandle::OnRVNotReady);
}

} // namespace Corvane::Monetization
