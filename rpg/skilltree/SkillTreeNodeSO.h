#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/ItemSO.h"
#include "live/AdsLocation.h"

#include <memory>
#include <string>

class IResourceLocationProvider;
class UnlockableItemModule;

namespace Corvane::RPG {

class SkillTreeNodeRewardModule;

// One node of a skill tree: an item whose unlock flag is its claimed state, whose unlock requirements
// are its price and whose reward module grants a lasting combat effect.
class SkillTreeNodeSO : public ItemSO {
public:
    virtual std::shared_ptr<UnlockableItemModule> UnlockableModule() const;
    virtual std::shared_ptr<SkillTreeNodeRewardModule> RewardModule() const;
    virtual AdsLocation RVLocation() const { return _rvLocation; }
    virtual void RVLocation(AdsLocation value) { _rvLocation = value; }
    virtual bool IsClaimed() const;
    // Its requirements are met and it is not claimed yet.
    virtual bool IsClaimable() const;
    virtual std::string Name() const;
    virtual std::string ValueString() const;
    virtual std::string Description() const;
    // Pays the price in full, then stores the claim and grants the reward. A node that cannot be
    // claimed, or whose price cannot be paid in full, is left as it was: nothing is spent or granted.
    // True when the node was claimed.
    virtual bool Claim();

    static void Reflect(engine::TypeBuilder<SkillTreeNodeSO>& t);

protected:
    // Spending location None, with the node asset's name as the item id.
    virtual std::shared_ptr<IResourceLocationProvider> GetResourceLocationProvider() const;

private:
    // Runtime only: rewritten by the owning tree whenever the tree is enabled.
    AdsLocation _rvLocation = AdsLocation::None;
};

} // namespace Corvane::RPG
