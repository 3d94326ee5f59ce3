#pragma once
#include "engine/object/Ref.h"
#include "items/requirements/Requirement.h"

#include <cstdint>
#include <string>

class ItemSO;

// Watch enough rewarded ads towards an item's unlock. The watched count is the preference int
// "RewardedAdProgress_" + the item's guid, kept within [0, required]; without an item nothing is
// watched or stored.
class Requirement_RewardedAd : public Requirement {
public:
    int32_t requiredRewardedAd() const noexcept { return m_RequiredRewardedAd; }
    void requiredRewardedAd(int32_t count) noexcept { m_RequiredRewardedAd = count; }
    const engine::Ref<ItemSO>& itemSO() const noexcept { return m_ItemSO; }
    void itemSO(engine::Ref<ItemSO> item) { m_ItemSO = std::move(item); }

    int32_t progressRewardedAd() const;
    void progressRewardedAd(int32_t value);

    bool IsMeetRequirement() const override;
    // The watched count becomes the required count.
    void ExecuteRequirement() override;

    static void Reflect(engine::TypeBuilder<Requirement_RewardedAd>& t);

protected:
    int32_t m_RequiredRewardedAd = 1;
    engine::Ref<ItemSO> m_ItemSO;

private:
    std::string ProgressKey() const;
};
