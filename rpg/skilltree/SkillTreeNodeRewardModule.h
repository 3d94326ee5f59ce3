#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "items/RewardModule.h"

#include <memory>
#include <string>

class DescriptionItemModule;

namespace Corvane::RPG {

class CombatEffectDataSO;
class PersistentCombatEffectsSO;

// What a skill-tree node grants: its effect joins the lasting effects, or is upgraded there when it
// was won before. Also names and describes the node from that effect.
class SkillTreeNodeRewardModule : public RewardModule {
public:
    void GrantReward() override;
    // The effect's display name as an item.
    virtual std::string Name() const;
    // The effect data's own description.
    virtual std::string ValueString() const;
    // The effect item's description text; empty without a description module.
    virtual std::string Description() const;

    CombatEffectDataSO* RewardEffect() const noexcept { return _rewardEffect.get(); }
    void rewardEffect(engine::Ref<CombatEffectDataSO> value);
    void persistentCombatEffectsSO(engine::Ref<PersistentCombatEffectsSO> value);

    static void Reflect(engine::TypeBuilder<SkillTreeNodeRewardModule>& t);

private:
    engine::Ref<CombatEffectDataSO> _rewardEffect;
    engine::Ref<PersistentCombatEffectsSO> _persistentCombatEffectsSO;
    mutable std::shared_ptr<DescriptionItemModule> _cachedDescriptionModule;
};

} // namespace Corvane::RPG
