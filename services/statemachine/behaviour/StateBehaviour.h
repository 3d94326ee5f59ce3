#pragma once
#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "levels/ForceBasedCharacterController.h"

#include <string>

namespace Corvane::StateMachineBehaviour {

// What a character does while its state is current; the controller runs it every frame.
class StateBehaviour : public engine::Behaviour {
public:
    virtual void UpdateBehaviour() = 0;
    virtual void OnBehaviourEnable() {}
    virtual void OnBehaviourDisable() {}

    static void Reflect(engine::TypeBuilder<StateBehaviour>& t);
};

// The parts a moving behaviour steers with, and the steering itself.
class MovingBehaviour : public StateBehaviour {
public:
    static constexpr const char* k_MovingBlendKey = "MovingBlendKey";

    void characterController(ForceBasedCharacterController* value) {
        m_CharacterController = engine::Ref<ForceBasedCharacterController>(value);
    }
    void animator(engine::Animator* value) { m_Animator = engine::Ref<engine::Animator>(value); }
    void navMeshAgent(engine::NavMeshAgent* value) {
        m_NavMeshAgent = engine::Ref<engine::NavMeshAgent>(value);
    }

    template <class Derived> static void ReflectMoving(engine::TypeBuilder<Derived>& t) {
        t.template Base<StateBehaviour>();
        t.Field("navMeshAgent", &MovingBehaviour::m_NavMeshAgent).Private();
        t.Field("characterController", &MovingBehaviour::m_CharacterController).Private();
        t.Field("animator", &MovingBehaviour::m_Animator).Private();
        t.Field("MovingBlendKey", &MovingBehaviour::m_MovingBlendKey).Private();
    }

protected:
    // Toward `target` at `speed`: over the mesh's first corner when the agent stands on it, straight
    // otherwise; standing still when no path of two corners is found. Returns the direction given.
    engine::Vector3 SteerTowards(const engine::Vector3& target, float speed);
    void Apply(const engine::Vector3& direction);

private:
    engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
    engine::Ref<ForceBasedCharacterController> m_CharacterController;
    engine::Ref<engine::Animator> m_Animator;
    std::string m_MovingBlendKey = k_MovingBlendKey;
    engine::NavMeshPath m_NavMeshPath;
};

} // namespace Corvane::StateMachineBehaviour
