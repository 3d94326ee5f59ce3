/*
 * Answers for a skill-tree node by forwarding to two modules of the item: the unlockable module
 * tells claimed and claimable, the reward module supplies the texts and the grant. Both are asked
 * for anew on each call, and a missing one reads as not claimed, not claimable or empty text.
 * Claim() joins the two, with payment first and the reward after it.
 */
#include "rpg/skilltree/SkillTreeNodeSO.h"

#include "engine/assets/TypeBuilder.h"
#include "items/ItemSOExtensions.h"
#include "items/ResourceLocationProvider.h"
#include "items/UnlockableItemModule.h"
#include "rpg/skilltree/SkillTreeNodeRewardModule.h"

namespace Corvane::RPG {

std::shared_ptr<UnlockableItemModule> SkillTreeNodeSO::UnlockableModule() const {
    return GetModule<UnlockableItemModule>();
}

std::shared_ptr<SkillTreeNodeRewardModule> SkillTreeNodeSO::RewardModule() const {
    return GetModule<SkillTreeNodeRewardModule>();
}

bool SkillTreeNodeSO::IsClaimed() const {
    const auto module = UnlockableModule();
    return module && module->isUnlocked();
}

bool SkillTreeNodeSO::IsClaimable() const {
    const auto module = UnlockableModule();
    return module && module->isAbleToUnlock();
}

std::string SkillTreeNodeSO::Name() const {
    const auto reward = RewardModule();
    return reward ? reward->Name() : std::string();
}

std::string SkillTreeNodeSO::ValueString() const {
    const auto reward = RewardModule();
    return reward ? reward->ValueString() : std::string();
}

std::string SkillTreeNodeSO::Description() const {
    const auto reward = RewardModule();
    return reward ? reward->Description() : std::string();
}

bool SkillTreeNodeSO::Claim() {
    // The payment covers every leaf as one price and gives back what it took when any part is
    // refused; the claim is stored only once it is paid.
    if (!ItemSOExtensions::TryUnlockItemByPaying(*this, true, true, GetResourceLocationProvider())) {
        return false;
    }
    // A node without a reward module still counts as claimed: the payment has gone through by now,
    // so the result stays true.
    if (const auto reward = RewardModule()) {
        reward->GrantReward();
    }
    return true;
}

std::shared_ptr<IResourceLocationProvider> SkillTreeNodeSO::GetResourceLocationProvider() const {
    // The provider is built per call and takes the asset's name as it stands at that moment.
    return std::make_shared<ResourceLocationProvider>(ResourceLocation::None, name());
}

void SkillTreeNodeSO::Reflect(engine::TypeBuilder<SkillTreeNodeSO>& t) {
    t.Base<ItemSO>();
}

} // namespace Corvane::RPG
