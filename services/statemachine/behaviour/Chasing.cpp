/*
 * Chooses its target once, when the behaviour is enabled, and then steers towards that target's
 * current position on each update.
 */
#include "services/statemachine/behaviour/Chasing.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::StateMachineBehaviour {

void Chasing::OnBehaviourEnable() {
    // Cleared first, so a target from an earlier run is not chased when nothing matches now.
    m_Target.reset();
    const TriggerEvent* vision = m_VisionTrigger.get();
    if (vision == nullptr) {
        return;
    }
    for (const engine::Ref<engine::Collider>& seen : vision->GetEnteredObjects()) {
        if (seen && seen->CompareTag(m_EnemyTag)) {
            m_Target = engine::Ref<engine::Transform>(&seen->transform());
            return;
        }
    }
}

void Chasing::UpdateBehaviour() {
    if (const engine::Transform* target = m_Target.get()) {
        SteerTowards(target->position(), m_ChasingSpeed);
    } else {
        // Without a target it stands still until the next enable looks again.
        Apply(engine::Vector3::zero());
    }
}

void Chasing::Reflect(engine::TypeBuilder<Chasing>& t) {
    ReflectMoving(t);
    t.Field("visionTrigger", &Chasing::m_VisionTrigger).Private();
    t.Field("enemyTag", &Chasing::m_EnemyTag).Private();
    t.Field("ChasingSpeed", &Chasing::m_ChasingSpeed).Private();
}

} // namespace Corvane::StateMachineBehaviour
