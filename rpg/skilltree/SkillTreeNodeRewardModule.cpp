/*
 * Turns the combat effect held by a skill-tree node into its reward: granting hands the effect to
 * the lasting-effects asset, and the three text getters read from that same effect. The
 * description module is looked up on first use and kept until the effect is replaced. Without an
 * effect, granting does nothing and a name or value text is empty.
 */
#include "rpg/skilltree/SkillTreeNodeRewardModule.h"

#include "engine/assets/TypeBuilder.h"
#include "items/DescriptionItemModule.h"
#include "items/ItemSOExtensions.h"
#include "rpg/ICombatEffectData.h"
#include "rpg/effects/CombatEffectDataSO.h"
#include "rpg/effects/PersistentCombatEffectsSO.h"

namespace Corvane::RPG {

void SkillTreeNodeRewardModule::rewardEffect(engine::Ref<CombatEffectDataSO> value) {
    _rewardEffect = std::move(value);
    // The cached module came from the previous effect; if it were kept, Description() would go on
    // returning the old text.
    _cachedDescriptionModule.reset();
}

void SkillTreeNodeRewardModule::persistentCombatEffectsSO(engine::Ref<PersistentCombatEffectsSO> value) {
    _persistentCombatEffectsSO = std::move(value);
}

void SkillTreeNodeRewardModule::GrantReward() {
    if (_persistentCombatEffectsSO && _rewardEffect) {
        _persistentCombatEffectsSO->TryAddOrUpgradePersistentEffect(_rewardEffect.get());
    }
}

std::string SkillTreeNodeRewardModule::Name() const {
    return _rewardEffect ? ItemSOExtensions::GetDisplayName(*_rewardEffect) : std::string();
}

std::string SkillTreeNodeRewardModule::ValueString() const {
    if (!_rewardEffect || !_rewardEffect->Data()) {
        return {};
    }
    return _rewardEffect->Data()->GetEffectDesc(std::nullopt);
}

std::string SkillTreeNodeRewardModule::Description() const {
    if (!_cachedDescriptionModule && _rewardEffect) {
        // While the cache is still null, the lookup is repeated on every call.
        _rewardEffect->TryGetModule(_cachedDescriptionModule);
    }
    return _cachedDescriptionModule ? _cachedDescriptionModule->GetDescription() : std::string();
}

void SkillTreeNodeRewardModule::Reflect(engine::TypeBuilder<SkillTreeNodeRewardModule>& t) {
    t.Base<RewardModule>();
    t.Field("_rewardEffect", &SkillTreeNodeRewardModule::_rewardEffect).Private();
    t.Field("_persistentCombatEffectsSO", &SkillTreeNodeRewardModule::_persistentCombatEffectsSO).Private();
}

} // namespace Corvane::RPG
