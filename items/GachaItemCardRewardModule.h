#pragma once
#include "engine/object/Ref.h"
#include "items/RewardModule.h"

class GachaItemSO;

// Adds one card of a gacha item, then unlocks the item (marking it new) when its unlock requirements
// are met and it is still locked.
class GachaItemCardRewardModule : public RewardModule {
public:
    const engine::Ref<::GachaItemSO>& GachaItemSO() const noexcept { return gachaItemSO; }
    void GachaItemSO(engine::Ref<::GachaItemSO> item) { gachaItemSO = std::move(item); }

    void GrantReward() override;

    static void Reflect(engine::TypeBuilder<GachaItemCardRewardModule>& t);

private:
    engine::Ref<::GachaItemSO> gachaItemSO;
};
