#pragma once
#include "engine/object/Transform.h"
#include "levels/TriggerEvent.h"
#include "services/statemachine/behaviour/StateBehaviour.h"

namespace Corvane::StateMachineBehaviour {

// Runs after the first object of `enemyTag` seen inside the vision volume when the state began.
class Chasing : public MovingBehaviour {
public:
    void visionTrigger(TriggerEvent* value) { m_VisionTrigger = engine::Ref<TriggerEvent>(value); }
    void enemyTag(std::string value) { m_EnemyTag = std::move(value); }
    void ChasingSpeed(float value) noexcept { m_ChasingSpeed = value; }
    engine::Transform* target() const noexcept { return m_Target.get(); }

    void UpdateBehaviour() override;
    void OnBehaviourEnable() override;

    static void Reflect(engine::TypeBuilder<Chasing>& t);

private:
    engine::Ref<TriggerEvent> m_VisionTrigger;
    std::string m_EnemyTag;
    float m_ChasingSpeed = 1.0f;
    engine::Ref<engine::Transform> m_Target;
};

} // namespace Corvane::StateMachineBehaviour
