#pragma once
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

// Switches a rewarded-video button's look with the ads manager's readiness: OnRVReady when a video is
// ready, OnRVNotReady when none is, each raised once per change while the handle is enabled. Enabling
// starts over with the current state; without an ads manager no video is ready.
class RVReadyStateHandle : public engine::Behaviour {
public:
    engine::WiredEvent<> OnRVReady;
    engine::WiredEvent<> OnRVNotReady;

    static void Reflect(engine::TypeBuilder<RVReadyStateHandle>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool IsRewardedReady();
    engine::Routine FollowReadyState();

    engine::RoutineHandle m_Routine;
};

} // namespace Corvane::Monetization
