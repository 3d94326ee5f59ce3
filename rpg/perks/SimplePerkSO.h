/*
 * Stores a perk's texts, icon, rarity, price and stack limit as plain fields and answers PerkSO's
 * virtual getters from them. Setters share the getters' names and differ only by taking a value;
 * none of them checks it or notifies a card already showing the perk.
 */
#pragma once
#include "items/ResourceLocationProvider.h"
#include "rpg/perks/PerkSO.h"

#include <utility>

namespace Corvane::RPG {

// A perk that answers everything from its own fields.
class SimplePerkSO : public PerkSO {
public:
    int32_t maxStacks() const override { return m_MaxStacks; }
    std::string displayName() const override { return m_DisplayName; }
    std::string description() const override { return m_Description; }
    engine::Ref<engine::Sprite> icon() const override { return m_Icon; }
    RarityType rarityType() const override { return m_RarityType; }
    int32_t cost() const override { return m_Cost; }
    CurrencyType costCurrencyType() const override { return m_CostCurrencyType; }
    // Location and item id both come from the one provider, so replacing it changes the two
    // together.
    ResourceLocation GetLocation() const override { return m_ResourceLocationProvider.GetLocation(); }
    std::string GetItemId() const override { return m_ResourceLocationProvider.GetItemId(); }

    void maxStacks(int32_t value) noexcept { m_MaxStacks = value; }
    void displayName(std::string value) { m_DisplayName = std::move(value); }
    void description(std::string value) { m_Description = std::move(value); }
    void icon(engine::Ref<engine::Sprite> value) { m_Icon = std::move(value); }
    void rarityType(RarityType value) noexcept { m_RarityType = value; }
    void cost(int32_t value) noexcept { m_Cost = value; }
    void costCurrencyType(CurrencyType value) noexcept { m_CostCurrencyType = value; }
    void resourceLocationProvider(ResourceLocationProvider value) {
        m_ResourceLocationProvider = std::move(value);
    }

    static void Reflect(engine::TypeBuilder<SimplePerkSO>& t);

protected:
    std::string m_DisplayName;
    std::string m_Description;
    engine::Ref<engine::Sprite> m_Icon;
    RarityType m_RarityType = RarityType::Common;
    // Zero or less is shown as "Free" on SimplePerkCardUI.
    int32_t m_Cost = 0;
    CurrencyType m_CostCurrencyType = CurrencyType::Standard;
    ResourceLocationProvider m_ResourceLocationProvider;
    // Negative means unlimited stacks, so a perk is unlimited until a limit is set; 3 would show
    // as "0/3" before the first take.
    int32_t m_MaxStacks = -1;
};

} // namespace Corvane::RPG
