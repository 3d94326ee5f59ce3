#pragma once
#include "core/variables/ValueDataChanged.h"
#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "rpg/entities/EntityComponent.h"
#include "rpg/stats/Generator.h"
#include "ui/widgets/AnimationEventTrigger.h"

#include <memory>
#include <vector>

namespace Corvane::RPG {

class EntityAttackController;

// The half of an attack that plays it: sets the animator's "Attack" trigger, remembers the targets and
// deals the damage when the clip reports its hit frame through the animation-event relay, re-checking
// each target then. The animator's "AttackSpeed" float follows the AttackSpeed stat.
class EntityAttackStrategy : public EntityComponent {
public:
    using EntityList = std::vector<Entity*>;

    static inline const int s_AttackSpeedID = engine::Animator::StringToHash("AttackSpeed");
    static inline const int s_AttackID = engine::Animator::StringToHash("Attack");

    engine::Animator* animator() const noexcept { return m_Animator.get(); }
    void animator(engine::Animator* value) { m_Animator = value; }
    AnimationEventTrigger* animationEventTrigger() const noexcept { return m_AnimationEventTrigger.get(); }
    void animationEventTrigger(AnimationEventTrigger* value) { m_AnimationEventTrigger = value; }
    std::shared_ptr<EntityAttackController> attackController() const { return m_AttackController.lock(); }
    // The targets of the attack under way; a destroyed one reads as none.
    const std::vector<engine::Ref<Entity>>& attackTargets() const noexcept { return m_AttackTargets; }

    void Initialize(Entity& owner) override;
    void OnEntityStarted() override;
    void OnEntityDestroyed() override;

    virtual void OnAnimationEventTriggered(AnimationEventTrigger::TriggeredEventData eventData);
    virtual void OnAttackSpeedChanged(Tessarine::Events::ValueDataChanged<float> changed);
    // Alive, active in the hierarchy and still in attack range.
    virtual bool IsValidToAttack(Entity* attackTarget);
    // The remembered targets valid at the moment each is reached, in list order.
    virtual Generator<Entity*> GetValidAttackTargets();
    // The targets are copied: the caller may reuse its list at once.
    virtual void PerformAttack(const EntityList& attackTargets);
    virtual void CancelAttack();

    // Handlers given to events of longer-lived objects stop running once this strategy is gone.
    std::weak_ptr<const void> LifeToken() const { return m_Life; }

    static void Reflect(engine::TypeBuilder<EntityAttackStrategy>& t);

protected:
    EntityAttackStrategy() = default;

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<AnimationEventTrigger> m_AnimationEventTrigger;
    std::weak_ptr<EntityAttackController> m_AttackController;
    std::vector<engine::Ref<Entity>> m_AttackTargets;

private:
    void Unsubscribe();

    std::shared_ptr<RuntimeStat> m_AttackSpeedStat;
    engine::Ref<AnimationEventTrigger> m_SubscribedTrigger;
    std::shared_ptr<const bool> m_Life = std::make_shared<const bool>(true);
};

} // namespace Corvane::RPG
