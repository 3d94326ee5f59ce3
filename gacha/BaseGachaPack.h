#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "gacha/DropRateTables.h"
#include "gacha/GachaCard_GachaItem.h"
#include "gacha/GachaPack.h"
#include "gacha/PackRollTypes.h"
#include "items/CurrencyType.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The game's rolling pack. Each opening rolls a fresh list of cards from the pack's data, in this
// order: at most one money (Standard) card, at most one gem (Premium) card, a random number of booster
// cards, then item cards (gear and characters) whose rarities come from the guarantees (Legendary
// first, then Epic) and the types' rarity weights, stacked by rarity and drawn from drop tables that
// leave out items beyond the pack's arena and make items at their highest level less likely. Boosters
// are not limited by the card count, so a pack may hold more cards than TotalCardsCount.
//
// Every draw comes from engine::Random in a fixed order: the money pick and, when it picks, its amount;
// the same for gems; the booster gate and, past it, the booster count and one pick per booster; per
// item card one type pick (repeated while none is picked, at most 100 more times) and, once the
// guarantees are used, one rarity pick; then for gear and afterwards characters, for Common, Epic and
// Legendary, with more than 5 cards the stack count and with two stacks the split, and one item pick
// per stack. A pick that finds nothing leaves its card out with an error; a type pick that never
// succeeds leaves out every item card still to come. A missing card template gives null cards.
class BaseGachaPack : public GachaSystem::Core::GachaPack {
public:
    using ItemCardList = std::vector<engine::Ref<GachaSystem::Core::GachaCard_GachaItem>>;
    using GachaItemList = std::vector<engine::Ref<GachaItemSO>>;

    // Type picks tried again at most this often for one card before the remaining item cards are
    // left out.
    static constexpr int32_t k_MaxItemTypeRetries = 100;
    // Rolls of the simulation logs.
    static constexpr int32_t k_SimulatedRolls = 50;

    std::optional<CardList> GenerateCards() override;

    // A roll of character cards only (the simulation logs).
    virtual ItemCardList GenerateCharacterCards(int32_t cardCount);
    virtual void AdjustCharacterDropRateTables();
    // A roll of gear cards only (the simulation logs).
    virtual ItemCardList GenerateGearCards(int32_t cardCount);
    // The stacks of `count` character cards of the rarity, from the adjusted tables.
    virtual ItemCardList GenerateCharacterCardByRarity(RarityType rarity, int32_t count);
    // The first adjusted character table of the rarity; null when none.
    virtual const CharacterDropRateTable* GetCharacterDropRateTableByRarity(RarityType rarity) const;
    virtual CharacterDropRateTable GetAdjustedCharacterDropRates(const CharacterDropRateTable& table) const;
    // The stacks of `count` gear cards of the rarity, from the adjusted tables.
    virtual ItemCardList GenerateGearCardByRarity(RarityType rarity, int32_t count);
    virtual void AdjustGearDropRateTables();
    // Every adjusted gear entry whose item has the rarity, across tables and categories in order.
    virtual std::vector<const GearDropRate*> GetGearDropRateTableByRarity(RarityType rarity) const;
    // The items of the pack's own tables reachable in its arena, in table order, repeats kept.
    virtual GachaItemList GetAllAvailableCharacterSO() const;
    virtual GachaItemList GetAllAvailableGearSO() const;
    virtual GearDropRateTable GetAdjustedGearTypeDropRates(const GearDropRateTable& table) const;
    // The adjusted category; `givenUp` is the weight it hands to the other categories of its table.
    virtual GearTypeDropRate GetAdjustedGearDropRates(const GearTypeDropRate& category, float& givenUp) const;

    // Tuning setters for balancing; each replaces the named data in memory.
    virtual void SetFoundInArena(int32_t index) { foundInArena = index; }
    virtual void SetTotalCards(int32_t amount) { TotalCardsCount(amount); }
    virtual void SetNoBoosterProb(float prob) { noBoosterProb = prob; }
    virtual void SetMinBoosterCardCount(int32_t count) { minBoosterCardsCount = count; }
    virtual void SetMaxBoosterCardCount(int32_t count) { maxBoosterCardsCount = count; }
    virtual void SetGearDropRate(float prob) { gearCardProbability = prob; }
    virtual void SetCharacterDropRate(float prob) { characterCardProbability = prob; }
    virtual void SetMoneyRange(int32_t min, int32_t max);
    virtual void SetGemRange(int32_t min, int32_t max);
    virtual void SetBoosterProbs(const std::vector<std::pair<PvPBoosterType, float>>& probs);
    virtual void SetGuaranteeAmount(int32_t epic, int32_t legendary);
    virtual void SetGearRarityDropRate(float common, float epic, float legendary);
    virtual void SetCharacterRarityDropRate(float common, float epic, float legendary);
    // One table per distinct item rarity (first appearance order) with weight percent / 100; none
    // leaves the tables empty.
    virtual void
    SetCharacterDropRateTable(const std::vector<std::pair<engine::Ref<GachaItemSO>, float>>* table);
    // One table with one category per distinct catalogue (first appearance order); none leaves the
    // tables empty.
    virtual void SetGearDropRateTable(const std::vector<std::pair<GearInfo, float>>* table);
    // Premium sets the gem list, Standard the money list; other currencies nothing.
    virtual void SetCurrencyAmount(CurrencyType currencyType, const CurrencyRngInfo& info);
    // Character sets the character rarity weights; any other type the gear ones.
    virtual void SetItemRarityDropRate(ItemType itemType, std::vector<ItemCardRngInfo> infos);

    // Simulation logs: 50 rolls grouped, one "<card> = <share>% " line per group with a rarity.
    virtual void PrintGeneratedCards();
    virtual void PrintGeneratedCharacterCards();
    virtual void PrintGeneratedGearCards();
    // One "<item> <weight x 100> /" line per adjusted entry.
    virtual void PrintAdjustedGearDropRateTable();
    virtual void PrintAdjustedCharacterDropRateTable();

    int32_t FoundInArena() const noexcept { return foundInArena; }
    const std::vector<CharacterDropRateTable>& adjustedCharacterDropRateTables() const noexcept {
        return m_AdjustedCharacterDropRateTables;
    }
    const std::vector<GearDropRateTable>& adjustedGearTypeDropRateTables() const noexcept {
        return m_AdjustedGearTypeDropRateTables;
    }

    static void Reflect(engine::TypeBuilder<BaseGachaPack>& t);

private:
    engine::Ref<GachaSystem::Core::GachaCard> MakeCurrencyCard(int32_t amount, CurrencyType type) const;
    engine::Ref<GachaSystem::Core::GachaCard> MakeBoosterCard(PvPBoosterType type) const;
    // Counts one card of the rarity for the type, falling back as the item lists allow.
    void CountItemCard(ItemType type, RarityType rarity, ItemCardCount& gear, ItemCardCount& character,
                       const GachaItemList& availableGear, const GachaItemList& availableCharacters) const;
    // The stack sizes of `count` cards, first stack first.
    static std::vector<int32_t> StackSizes(int32_t count);
    void AppendStack(ItemCardList& cards, const engine::Ref<GachaItemSO>& item, int32_t size) const;
    bool IsReachable(const GachaItemSO* item) const;
    void LogGroups(const CardList& cards) const;

    int32_t foundInArena = 1;
    float DownRatio = 0.2f;
    float noBoosterProb = 0.0f;
    int32_t minBoosterCardsCount = 0;
    int32_t maxBoosterCardsCount = 0;
    std::vector<BoosterCardRngInfo> boosterCardRngInfos;
    std::vector<CurrencyRngInfo> moneyCardRngInfos;
    std::vector<CurrencyRngInfo> gemCardRngInfos;
    float gearCardProbability = 0.0f;
    std::vector<ItemCardRngInfo> gearCardRngInfos;
    std::vector<GearDropRateTable> gearTypeDropRateTables;
    float characterCardProbability = 0.0f;
    std::vector<ItemCardRngInfo> characterCardRngInfos;
    std::vector<CharacterDropRateTable> characterDropRateTables;

    // Rebuilt by every roll; never saved.
    std::vector<GearDropRateTable> m_AdjustedGearTypeDropRateTables;
    std::vector<CharacterDropRateTable> m_AdjustedCharacterDropRateTables;
};
