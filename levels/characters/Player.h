#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class AnimatorController;
class SplineContainer;
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane::RPG {
class CombatEffectListApplier;
}

class Character;
class CubeStackManager;
class SurferCharacterController;

// The hero's root. It switches the one model between its runner body (runner controller and cube
// stack) and its fighting body (the Character), each with its own animator controller. At its first
// frame it hides the health bar, applies the lasting effects and bakes every stat's current value into
// its base, so the hero starts each level with its lasting bonuses and no modifiers.
class Player : public engine::Behaviour {
public:
    engine::Ref<SurferCharacterController> surferCharacterController;
    engine::Ref<CubeStackManager> cubeStackManager;
    engine::Ref<Character> character;
    engine::Ref<engine::AnimatorController> surferAnimatorController;
    engine::Ref<engine::AnimatorController> rpgAnimatorController;
    engine::Ref<Corvane::RPG::CombatEffectListApplier> combatEffectListApplier;

    // The model's animator (the runner controller's), in both modes.
    engine::Animator* animator() const;

    void InitSurferPhase(engine::SplineContainer* spline);
    void InitRPGPhase();

    static void Reflect(engine::TypeBuilder<Player>& t);

protected:
    void Start() override;
};
