/*
 * Turns a pack's weights into cards in two phases: it first only counts item cards per type and
 * rarity, then draws the actual items for those counts. Between the phases the source drop tables
 * are copied into adjusted tables, and the ByRarity methods read only these copies, so an Adjust
 * call has to come before them. The source tables change through the setters alone, which leave
 * the adjusted copies as they were until the next Adjust call. The simulation and table logs run
 * the same methods, so they also rebuild the adjusted tables, and the simulations use up random
 * draws.
 */
#include "gacha/BaseGachaPack.h"

#include "core/helpers/ArrayExtensions.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "gacha/GachaCardTemplates.h"
#include "gacha/GachaCard_Booster.h"
#include "gacha/GachaCard_Currency.h"
#include "gacha/GachaSystemExtension.h"
#include "items/IResourceLocationProvider.h"
#include "items/ItemSOExtensions.h"
#include "items/RarityItemModule.h"

#include <algorithm>
#include <cmath>

using GachaSystem::Core::GachaCard;
using GachaSystem::Core::GachaCard_Booster;
using GachaSystem::Core::GachaCard_Currency;
using GachaSystem::Core::GachaCard_GachaItem;

namespace {

// The weighted pick with the weights rescaled to sum 1 (one draw); null when nothing is reached.
template <class T> const T* PickRedistributed(const std::vector<T>& list) {
    // The pick works on pointers, so the result points into the caller's list. That list must
    // outlive the result and must not grow while it is in use.
    std::vector<const T*> entries;
    entries.reserve(list.size());
    for (const T& entry : list)
        entries.push_back(&entry);
    return ArrayExtensions::GetRandomRedistribute(entries);
}

// Empty references are skipped, and an empty list has no rarity at all.
bool HasRarity(const BaseGachaPack::GachaItemList& items, RarityType rarity) {
    return std::any_of(items.begin(), items.end(), [rarity](const engine::Ref<GachaItemSO>& item) {
        return item && ItemSOExtensions::GetRarityType(*item) == rarity;
    });
}

// Lowers the maxed weights to `downRatio` of themselves and shares what they lose among the others in
// proportion to their weights. Returns nothing; `entries` and `maxed` run in parallel.
template <class Entry>
void DownWeightMaxed(std::vector<Entry>& entries, const std::vector<bool>& maxed, float downRatio) {
    // With a ratio of 0.2 and weights 0.5 (maxed), 0.3 and 0.2, the maxed entry falls to 0.1 and
    // frees 0.4. The others total 0.5, so each is multiplied by 1 + 0.4 / 0.5 = 1.8, giving 0.54
    // and 0.36. The sum stays 1.
    float removed = 0.0f;
    float others = 0.0f;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (maxed[i]) {
            removed += entries[i].probability * (1.0f - downRatio);
            entries[i].probability *= downRatio;
        } else {
            others += entries[i].probability;
        }
    }
    // Weightless receivers stay weightless rather than becoming NaN.
    if (others <= 0.0f) return;
    // This needs a second pass, because the factor depends on totals that are known only after
    // every entry has been seen.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!maxed[i]) entries[i].probability *= 1.0f + removed / others;
    }
}

} // namespace

// A pack of arena 3 admits items of arena 3 and below, but not of arena 4. Null counts as
// unreachable, which lets the adjusting methods dereference the items that pass this test.
bool BaseGachaPack::IsReachable(const GachaItemSO* item) const {
    return item != nullptr && item->foundInArena() <= foundInArena;
}

engine::Ref<GachaCard> BaseGachaPack::MakeCurrencyCard(int32_t amount, CurrencyType type) const {
    const GachaSystem::Core::GachaCardTemplates* templates = CardTemplates().get();
    if (templates == nullptr) return {};
    // The values are handed over as a plain list, so their order is what tells amount, currency
    // and location provider apart.
    return templates->Generate<GachaCard_Currency>(
        {engine::Boxed(amount), engine::Boxed(type), engine::Boxed(ResourceLocationProvider())});
}

engine::Ref<GachaCard> BaseGachaPack::MakeBoosterCard(PvPBoosterType type) const {
    const GachaSystem::Core::GachaCardTemplates* templates = CardTemplates().get();
    if (templates == nullptr) return {};
    return templates->Generate<GachaCard_Booster>({engine::Boxed(type)});
}

std::optional<GachaSystem::Core::GachaPack::CardList> BaseGachaPack::GenerateCards() {
    CardList cards;
    // Slots still free. Currency and booster cards take theirs first, and item cards fill what is
    // left.
    int32_t remain = TotalCardsCount();
    ItemCardCount gearCount;
    ItemCardCount characterCount;

    // The order here is both the order of the draws and the order of the cards in the result.
    const std::pair<const std::vector<CurrencyRngInfo>*, CurrencyType> currencies[] = {
        {&moneyCardRngInfos, CurrencyType::Standard}, {&gemCardRngInfos, CurrencyType::Premium}};
    for (const auto& [infos, type] : currencies) {
        // With a total of 1, a money card takes the only slot and the gem list is not drawn from.
        if (remain < 1) break;
        const CurrencyRngInfo* info = PickRedistributed(*infos);
        // A list that yields no pick uses no slot, so that slot passes on to the later kinds of
        // card.
        if (info == nullptr) continue;
        cards.push_back(MakeCurrencyCard(info->GetRandomAmount(), type));
        --remain;
    }

    // noBoosterProb is a threshold: at 0.3 a draw of 0.25 gives no boosters and a draw of 0.31
    // goes on to the count.
    if (remain >= 1 && engine::Random::value() > noBoosterProb) {
        // The + 1 is there so that maxBoosterCardsCount itself can be drawn.
        const int32_t boosters = engine::Random::Range(minBoosterCardsCount, maxBoosterCardsCount + 1);
        for (int32_t i = 0; i < boosters; ++i) {
            const BoosterCardRngInfo* info = PickRedistributed(boosterCardRngInfos);
            if (info == nullptr) continue;
            cards.push_back(MakeBoosterCard(info->boosterType));
            // This may go below zero, for example with 2 slots left and 3 boosters. The test below
            // then skips the item cards.
            --remain;
        }
    }

    if (remain > 0) {
        int32_t epic = GetGuaranteedCardsCount(RarityType::Epic);
        int32_t legendary = GetGuaranteedCardsCount(RarityType::Legendary);
        // The entries hold pointers to the pack's own rarity lists, not copies. The vector has to
        // stay alive through the loop, since the picked type points into it.
        const std::vector<ItemTypeRandom> types = {
            ItemTypeRandom(ItemType::Gear, &gearCardRngInfos, gearCardProbability),
            ItemTypeRandom(ItemType::Character, &characterCardRngInfos, characterCardProbability)};
        // Both lists come from the source tables and are built once per roll, because neither the
        // tables nor the arena change inside the loop.
        const GachaItemList availableCharacters = GetAllAvailableCharacterSO();
        const GachaItemList availableGear = GetAllAvailableGearSO();
        for (int32_t i = 0; i < remain; ++i) {
            const ItemTypeRandom* type = PickRedistributed(types);
            for (int32_t retry = 0; type == nullptr && retry < k_MaxItemTypeRetries; ++retry)
                type = PickRedistributed(types);
            if (type == nullptr) {
                // Both type weights at 0: no pick can ever succeed.
                engine::Log::Error("RngInfos is null");
                engine::Log::Error("No item type can be picked in the pack " + name() + "; " +
                                   std::to_string(remain - i) + " item card(s) left out");
                break;
            }
            // The type is already fixed at this point, so a guarantee decides only the rarity.
            // With one Legendary and one Epic guaranteed and three cards to roll, the first is
            // Legendary, the second Epic and the third follows the weights of its type.
            RarityType rarity = RarityType::Common;
            if (legendary >= 1) {
                rarity = RarityType::Legendary;
                // The guarantee is used up here, even if CountItemCard then has to lower the
                // rarity or drop the card.
                --legendary;
            } else if (epic >= 1) {
                rarity = RarityType::Epic;
                --epic;
            } else {
                const ItemCardRngInfo* pick = PickRedistributed(*type->ItemCardRngInfos);
                if (pick == nullptr) {
                    engine::Log::Error("No rarity can be picked for " + engine::EnumText(type->itemType) +
                                       " cards in the pack " + name() + "; the card is left out");
                    // The loop moves on to the next card, so this slot is lost and not rolled
                    // again.
                    continue;
                }
                rarity = pick->rarity;
            }
            // Only the count is kept here; the item itself is drawn after the loop, once per stack
            // and not once per card.
            CountItemCard(type->itemType, rarity, gearCount, characterCount, availableGear,
                          availableCharacters);
        }
    }

    const RarityType order[] = {RarityType::Common, RarityType::Epic, RarityType::Legendary};
    // The adjustment must come before the draws below, which read the adjusted tables. Doing it in
    // every roll picks up the current upgrade levels, arena and source tables.
    AdjustGearDropRateTables();
    for (const RarityType rarity : order) {
        for (const auto& card : GenerateGearCardByRarity(rarity, gearCount.CountOf(rarity)))
            cards.push_back(card);
    }
    // Characters follow all gear. Swapping the two blocks would change both the card order and
    // which random draws go to which item.
    AdjustCharacterDropRateTables();
    for (const RarityType rarity : order) {
        for (const auto& card : GenerateCharacterCardByRarity(rarity, characterCount.CountOf(rarity)))
            cards.push_back(card);
    }
    return cards;
}

// Looks for the rarity in the rolled type first, then in the other type, and only then goes one
// rarity down and starts again. A Legendary gear roll with no Legendary gear in reach becomes a
// Legendary character if there is one; otherwise Epic gear is tried next, then an Epic character.
void BaseGachaPack::CountItemCard(ItemType type, RarityType rarity, ItemCardCount& gear,
                                  ItemCardCount& character, const GachaItemList& availableGear,
                                  const GachaItemList& availableCharacters) const {
    const bool isGear = type == ItemType::Gear;
    const GachaItemList& own = isGear ? availableGear : availableCharacters;
    const GachaItemList& other = isGear ? availableCharacters : availableGear;
    ItemCardCount& ownCount = isGear ? gear : character;
    ItemCardCount& otherCount = isGear ? character : gear;
    // The loop ends because each pass either returns or lowers the rarity, and Common is the last
    // step.
    while (!HasRarity(own, rarity)) {
        if (HasRarity(other, rarity)) {
            otherCount.AddOne(rarity);
            return;
        }
        if (rarity == RarityType::Legendary)
            rarity = RarityType::Epic;
        else if (rarity == RarityType::Epic)
            rarity = RarityType::Common;
        else
            return;
    }
    ownCount.AddOne(rarity);
}

// Splits the cards so that one rarity can bring more than one item. For 10 cards in two stacks and
// a factor of 1.2, the last stack gets floor(10 / 2 * 1.2) = 6 and the first the remaining 4, so
// the result is 4, 6.
std::vector<int32_t> BaseGachaPack::StackSizes(int32_t count) {
    const int32_t stacks = count <= GachSystemConfigs::MAX_CARD_TO_SLIPT_GROUP
                               ? 1
                               : engine::Random::Range(GachSystemConfigs::MIN_GROUP_TO_RANDOM,
                                                       GachSystemConfigs::MAX_GROUP_TO_RANDOM);
    // At least one stack is kept, so the final pass with i == 1 takes place and the whole count is
    // handed out.
    std::vector<int32_t> sizes(static_cast<size_t>(std::max(stacks, 1)));
    int32_t remaining = count;
    for (int32_t i = static_cast<int32_t>(sizes.size()); i >= 1; --i) {
        // The last pass uses factor 1 and takes all that remains, which makes the sizes add up to
        // the count. Earlier passes divide by at least 2, so they take at most 0.75 of the
        // remainder and cannot overdraw it.
        const float factor = i == 1 ? 1.0f : engine::Random::Range(0.5f, 1.5f);
        const auto size =
            static_cast<int32_t>(std::floor(static_cast<float>(remaining) / static_cast<float>(i) * factor));
        remaining -= size;
        sizes[static_cast<size_t>(i - 1)] = size;
    }
    return sizes;
}

void BaseGachaPack::AppendStack(ItemCardList& cards, const engine::Ref<GachaItemSO>& item,
                                int32_t size) const {
    const GachaSystem::Core::GachaCardTemplates* templates = CardTemplates().get();
    const engine::Ref<GachaCard_GachaItem> card =
        templates != nullptr ? templates->Generate<GachaCard_GachaItem>({engine::Boxed(item)})
                             : engine::Ref<GachaCard_GachaItem>();
    // One card object stands for the whole stack.
    for (int32_t i = 0; i < size; ++i)
        cards.push_back(card);
}

BaseGachaPack::ItemCardList BaseGachaPack::GenerateGearCardByRarity(RarityType rarity, int32_t count) {
    ItemCardList cards;
    if (count <= 0) return cards;
    // Each stack makes its own pick from the same weights, so two stacks may end up with the same
    // item.
    for (const int32_t size : StackSizes(count)) {
        const GearDropRate* pick =
            ArrayExtensions::GetRandomRedistribute(GetGearDropRateTableByRarity(rarity));
        if (pick == nullptr) {
            engine::Log::Error("No " + engine::EnumText(rarity) + " gear can be picked in the pack " +
                               name() + "; " + std::to_string(size) + " card(s) left out");
            // The cards of a failed stack are not moved to another stack, so the result can be
            // shorter than the count.
            continue;
        }
        AppendStack(cards, pick->ItemSO, size);
    }
    return cards;
}

BaseGachaPack::ItemCardList BaseGachaPack::GenerateCharacterCardByRarity(RarityType rarity, int32_t count) {
    ItemCardList cards;
    if (count <= 0) return cards;
    for (const int32_t size : StackSizes(count)) {
        // The rarity field of the table decides here, whereas gear is chosen by the rarity of each
        // item.
        const CharacterDropRateTable* table = GetCharacterDropRateTableByRarity(rarity);
        const CharacterDropRate* pick = table != nullptr ? PickRedistributed(table->dropRates) : nullptr;
        if (pick == nullptr) {
            engine::Log::Error("No " + engine::EnumText(rarity) + " character can be picked in the pack " +
                               name() + "; " + std::to_string(size) + " card(s) left out");
            continue;
        }
        AppendStack(cards, pick->CharacterSO, size);
    }
    return cards;
}

// The pointer leads into the adjusted tables and is valid only until they are next rebuilt.
const CharacterDropRateTable* BaseGachaPack::GetCharacterDropRateTableByRarity(RarityType rarity) const {
    for (const CharacterDropRateTable& table : m_AdjustedCharacterDropRateTables) {
        if (table.rarity == rarity) return &table;
    }
    return nullptr;
}

// Gear tables may mix rarities, so the entries are filtered one by one. The returned pointers lead
// into the adjusted tables, and the next AdjustGearDropRateTables call invalidates them.
std::vector<const GearDropRate*> BaseGachaPack::GetGearDropRateTableByRarity(RarityType rarity) const {
    std::vector<const GearDropRate*> entries;
    for (const GearDropRateTable& table : m_AdjustedGearTypeDropRateTables) {
        for (const GearTypeDropRate& category : table.dropRates) {
            for (const GearDropRate& entry : category.gearDropRates) {
                if (entry.ItemSO && ItemSOExtensions::GetRarityType(*entry.ItemSO) == rarity)
                    entries.push_back(&entry);
            }
        }
    }
    return entries;
}

BaseGachaPack::GachaItemList BaseGachaPack::GetAllAvailableCharacterSO() const {
    GachaItemList items;
    for (const CharacterDropRateTable& table : characterDropRateTables) {
        for (const CharacterDropRate& entry : table.dropRates) {
            if (IsReachable(entry.CharacterSO.get())) items.push_back(entry.CharacterSO);
        }
    }
    return items;
}

BaseGachaPack::GachaItemList BaseGachaPack::GetAllAvailableGearSO() const {
    GachaItemList items;
    for (const GearDropRateTable& table : gearTypeDropRateTables) {
        for (const GearTypeDropRate& category : table.dropRates) {
            for (const GearDropRate& entry : category.gearDropRates) {
                if (IsReachable(entry.ItemSO.get())) items.push_back(entry.ItemSO);
            }
        }
    }
    return items;
}

// Starting again from the source tables keeps the lowering from adding up: a maxed character is
// reduced once, however many rolls are made.
void BaseGachaPack::AdjustCharacterDropRateTables() {
    m_AdjustedCharacterDropRateTables.clear();
    for (const CharacterDropRateTable& table : characterDropRateTables)
        m_AdjustedCharacterDropRateTables.push_back(GetAdjustedCharacterDropRates(table));
}

CharacterDropRateTable
BaseGachaPack::GetAdjustedCharacterDropRates(const CharacterDropRateTable& table) const {
    CharacterDropRateTable adjusted;
    adjusted.rarity = table.rarity;
    std::vector<bool> maxed;
    for (const CharacterDropRate& entry : table.dropRates) {
        // Unreachable entries are left out of both vectors, which keeps the flags in step with the
        // copied entries. The lost weight needs no correction, since the pick rescales what is
        // left.
        if (!IsReachable(entry.CharacterSO.get())) continue;
        adjusted.dropRates.push_back(entry);
        maxed.push_back(ItemSOExtensions::IsMaxUpgradeLevel(*entry.CharacterSO));
    }
    const bool anyMaxed = std::find(maxed.begin(), maxed.end(), true) != maxed.end();
    const bool allMaxed = std::find(maxed.begin(), maxed.end(), false) == maxed.end();
    // A table of only maxed characters keeps its weights: there is nobody to hand them to.
    if (anyMaxed && !allMaxed) DownWeightMaxed(adjusted.dropRates, maxed, DownRatio);
    return adjusted;
}

void BaseGachaPack::AdjustGearDropRateTables() {
    m_AdjustedGearTypeDropRateTables.clear();
    for (const GearDropRateTable& table : gearTypeDropRateTables)
        m_AdjustedGearTypeDropRateTables.push_back(GetAdjustedGearTypeDropRates(table));
}

// Works across categories, after each has been adjusted on its own. With a ratio of 0.2, a fully
// maxed category of weight 0.4 gives up 0.32 and keeps 0.08. A second category of 0.6 is then
// multiplied by 1 + 0.32 / 0.6 and reaches 0.92.
GearDropRateTable BaseGachaPack::GetAdjustedGearTypeDropRates(const GearDropRateTable& table) const {
    GearDropRateTable adjusted;
    float givenUpTotal = 0.0f;
    // Positions are stored instead of pointers, because adjusted.dropRates may move its elements
    // as it grows.
    std::vector<size_t> receivers;
    for (const GearTypeDropRate& category : table.dropRates) {
        float givenUp = 0.0f;
        adjusted.dropRates.push_back(GetAdjustedGearDropRates(category, givenUp));
        if (givenUp > 0.0f)
            givenUpTotal += givenUp;
        else
            receivers.push_back(adjusted.dropRates.size() - 1);
    }
    float receiversWeight = 0.0f;
    for (const size_t index : receivers)
        receiversWeight += adjusted.dropRates[index].Probability();
    // With no receiver, or only weightless ones, the freed weight is given to nobody. This also
    // avoids a division by zero.
    if (receiversWeight <= 0.0f) return adjusted;
    for (const size_t index : receivers) {
        for (GearDropRate& entry : adjusted.dropRates[index].gearDropRates)
            entry.probability *= 1.0f + givenUpTotal / receiversWeight;
    }
    return adjusted;
}

GearTypeDropRate BaseGachaPack::GetAdjustedGearDropRates(const GearTypeDropRate& category,
                                                         float& givenUp) const {
    GearTypeDropRate adjusted;
    adjusted.GearTypeManagerSO = category.GearTypeManagerSO;
    std::vector<bool> maxed;
    for (const GearDropRate& entry : category.gearDropRates) {
        if (!IsReachable(entry.ItemSO.get())) continue;
        adjusted.gearDropRates.push_back(entry);
        maxed.push_back(ItemSOExtensions::IsMaxUpgradeLevel(*entry.ItemSO));
    }
    // The output is set on every call. A category with no maxed items, or only some, reports 0 and
    // so becomes a receiver in the caller.
    givenUp = 0.0f;
    const bool anyMaxed = std::find(maxed.begin(), maxed.end(), true) != maxed.end();
    if (anyMaxed) {
        const bool allMaxed = std::find(maxed.begin(), maxed.end(), false) == maxed.end();
        // The listed weight counts every entry, also those beyond the arena.
        if (allMaxed) givenUp = category.Probability() * (1.0f - DownRatio);
        // If only some items are maxed, the freed weight stays inside the category. If all are,
        // the call just lowers them, and the weight leaves through givenUp.
        DownWeightMaxed(adjusted.gearDropRates, maxed, DownRatio);
    }
    return adjusted;
}

// Counts first and draws afterwards, like the full roll, but falls back only within characters and
// ignores the guarantees.
BaseGachaPack::ItemCardList BaseGachaPack::GenerateCharacterCards(int32_t cardCount) {
    const GachaItemList available = GetAllAvailableCharacterSO();
    ItemCardCount count;
    for (int32_t i = 0; i < cardCount; ++i) {
        const ItemCardRngInfo* pick = PickRedistributed(characterCardRngInfos);
        if (pick == nullptr) {
            engine::Log::Error("No rarity can be picked for Character cards in the pack " + name());
            continue;
        }
        RarityType rarity = pick->rarity;
        bool valid = true;
        // A missing rarity goes down one step at a time, Legendary to Epic to Common. Below that
        // the card is given up and an error is logged.
        while (valid && !HasRarity(available, rarity)) {
            if (rarity == RarityType::Legendary) {
                rarity = RarityType::Epic;
            } else if (rarity == RarityType::Epic) {
                rarity = RarityType::Common;
            } else {
                if (rarity == RarityType::Common)
                    engine::Log::Error("There is no characters in list");
                else
                    engine::Log::Error("This rarity: " + engine::EnumText(rarity) +
                                       " is not contain in the game");
                valid = false;
            }
        }
        if (valid) count.AddOne(rarity);
    }
    AdjustCharacterDropRateTables();
    ItemCardList cards;
    for (const RarityType rarity : {RarityType::Common, RarityType::Epic, RarityType::Legendary}) {
        for (const auto& card : GenerateCharacterCardByRarity(rarity, count.CountOf(rarity)))
            cards.push_back(card);
    }
    return cards;
}

// There is no fallback for gear here: the picked rarity is counted as it is, and one without
// entries shows up later as a failed pick.
BaseGachaPack::ItemCardList BaseGachaPack::GenerateGearCards(int32_t cardCount) {
    ItemCardCount count;
    for (int32_t i = 0; i < cardCount; ++i) {
        if (const ItemCardRngInfo* pick = PickRedistributed(gearCardRngInfos)) count.AddOne(pick->rarity);
    }
    AdjustGearDropRateTables();
    ItemCardList cards;
    for (const RarityType rarity : {RarityType::Common, RarityType::Epic, RarityType::Legendary}) {
        for (const auto& card : GenerateGearCardByRarity(rarity, count.CountOf(rarity)))
            cards.push_back(card);
    }
    return cards;
}

// The single entry is the whole list, so its weight of 1 has no rival and the range alone decides
// the amount.
void BaseGachaPack::SetMoneyRange(int32_t min, int32_t max) {
    SetCurrencyAmount(CurrencyType::Standard,
                      CurrencyRngInfo(static_cast<float>(min), static_cast<float>(max), 1.0f));
}

void BaseGachaPack::SetGemRange(int32_t min, int32_t max) {
    SetCurrencyAmount(CurrencyType::Premium,
                      CurrencyRngInfo(static_cast<float>(min), static_cast<float>(max), 1.0f));
}

void BaseGachaPack::SetCurrencyAmount(CurrencyType currencyType, const CurrencyRngInfo& info) {
    if (currencyType == CurrencyType::Premium) gemCardRngInfos = {info};
    if (currencyType == CurrencyType::Standard) moneyCardRngInfos = {info};
}

// The weights are relative, because the pick rescales them: 2 and 6 give chances of 25% and 75%.
void BaseGachaPack::SetBoosterProbs(const std::vector<std::pair<PvPBoosterType, float>>& probs) {
    boosterCardRngInfos.clear();
    for (const auto& [type, probability] : probs) {
        BoosterCardRngInfo info;
        info.boosterType = type;
        info.probability = probability;
        boosterCardRngInfos.push_back(info);
    }
}

// Both counts are kept by the base class and read again at the start of the item cards in every
// roll.
void BaseGachaPack::SetGuaranteeAmount(int32_t epic, int32_t legendary) {
    SetGuaranteedCardsCount(RarityType::Epic, epic);
    SetGuaranteedCardsCount(RarityType::Legendary, legendary);
}

void BaseGachaPack::SetGearRarityDropRate(float common, float epic, float legendary) {
    SetItemRarityDropRate(
        ItemType::Gear,
        {{RarityType::Common, common}, {RarityType::Epic, epic}, {RarityType::Legendary, legendary}});
}

void BaseGachaPack::SetCharacterRarityDropRate(float common, float epic, float legendary) {
    SetItemRarityDropRate(
        ItemType::Character,
        {{RarityType::Common, common}, {RarityType::Epic, epic}, {RarityType::Legendary, legendary}});
}

void BaseGachaPack::SetItemRarityDropRate(ItemType itemType, std::vector<ItemCardRngInfo> infos) {
    if (itemType == ItemType::Character)
        characterCardRngInfos = std::move(infos);
    else
        gearCardRngInfos = std::move(infos);
}

void BaseGachaPack::SetCharacterDropRateTable(
    const std::vector<std::pair<engine::Ref<GachaItemSO>, float>>* table) {
    // The old tables are cleared before the null test, so passing null empties the pack's
    // characters.
    characterDropRateTables.clear();
    if (table == nullptr) return;
    for (const auto& [item, percent] : *table) {
        // An entry without an item is filed under Common. It is kept in the table, but IsReachable
        // filters it out before any draw.
        const RarityType rarity = item ? ItemSOExtensions::GetRarityType(*item) : RarityType::Common;
        auto found = std::find_if(characterDropRateTables.begin(), characterDropRateTables.end(),
                                  [rarity](const CharacterDropRateTable& t) { return t.rarity == rarity; });
        if (found == characterDropRateTables.end()) {
            characterDropRateTables.emplace_back().rarity = rarity;
            // Adding a table may move the vector's elements, so the iterator has to be taken anew.
            found = characterDropRateTables.end() - 1;
        }
        CharacterDropRate entry;
        entry.CharacterSO = item;
        entry.probability = percent / 100.0f;
        found->dropRates.push_back(entry);
    }
}

void BaseGachaPack::SetGearDropRateTable(const std::vector<std::pair<GearInfo, float>>* table) {
    gearTypeDropRateTables.clear();
    if (table == nullptr) return;
    // This reference stays valid because no second table is added during the loop. The one table
    // holds gear of all rarities.
    GearDropRateTable& gearTable = gearTypeDropRateTables.emplace_back();
    for (const auto& [info, percent] : *table) {
        auto found = std::find_if(
            gearTable.dropRates.begin(), gearTable.dropRates.end(),
            [&info](const GearTypeDropRate& c) { return c.GearTypeManagerSO == info.gearManagerSO; });
        if (found == gearTable.dropRates.end()) {
            gearTable.dropRates.emplace_back().GearTypeManagerSO = info.gearManagerSO;
            found = gearTable.dropRates.end() - 1;
        }
        GearDropRate entry;
        entry.ItemSO = info.gearSO;
        entry.probability = percent / 100.0f;
        found->gearDropRates.push_back(entry);
    }
}

void BaseGachaPack::LogGroups(const CardList& cards) const {
    std::vector<GachaSystem::Core::DuplicateGachaCardsGroup> groups =
        GachaSystem::Core::GachaSystemExtension::GroupDuplicate(cards, name());
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.cardsAmount > b.cardsAmount; });
    // Only cards with a rarity enter the total, so currency or other cards without one do not
    // dilute the shares. Groups of 30 and 10 cards are logged as 75% and 25%.
    int32_t rated = 0;
    for (const auto& group : groups) {
        if (group.representativeCard->GetModule<RarityItemModule>()) rated += group.cardsAmount;
    }
    for (const auto& group : groups) {
        if (!group.representativeCard->GetModule<RarityItemModule>()) continue;
        // The total cannot be 0 here if the groups hold cards, since this group was counted in it.
        // Starting with 100.0 makes the division a floating-point one.
        const double share = 100.0 * group.cardsAmount / rated;
        engine::Log::Info(engine::Format("{0} = {1:0.00}% ", group.representativeCard->ToString(), share));
    }
}

void BaseGachaPack::PrintGeneratedCards() {
    CardList all;
    for (int32_t i = 0; i < k_SimulatedRolls; ++i) {
        // The return type is optional and the method is virtual, so an override that gives nothing
        // adds no cards here.
        for (const auto& card : GenerateCards().value_or(CardList()))
            all.push_back(card);
    }
    LogGroups(all);
}

void BaseGachaPack::PrintGeneratedCharacterCards() {
    CardList all;
    for (int32_t i = 0; i < k_SimulatedRolls; ++i) {
        // The full card total goes to characters, with no slots kept for currency or boosters. A
        // total of 8 asks for 400 cards over the 50 rolls.
        for (const auto& card : GenerateCharacterCards(TotalCardsCount()))
            all.push_back(card);
    }
    LogGroups(all);
}

void BaseGachaPack::PrintGeneratedGearCards() {
    CardList all;
    for (int32_t i = 0; i < k_SimulatedRolls; ++i) {
        for (const auto& card : GenerateGearCards(TotalCardsCount()))
            all.push_back(card);
    }
    LogGroups(all);
}

void BaseGachaPack::PrintAdjustedGearDropRateTable() {
    // Rebuilding first makes the log show the current setters, arena and upgrade levels, not the
    // state of the last roll.
    AdjustGearDropRateTables();
    for (const GearDropRateTable& table : m_AdjustedGearTypeDropRateTables) {
        for (const GearTypeDropRate& category : table.dropRates) {
            for (const GearDropRate& entry : category.gearDropRates) {
                const std::string item = entry.ItemSO ? ItemSOExtensions::GetDisplayName(*entry.ItemSO) : "";
                engine::Log::Info(engine::Format("{0} {1:0.00} /", item, entry.probability * 100.0f));
            }
        }
    }
}

void BaseGachaPack::PrintAdjustedCharacterDropRateTable() {
    AdjustCharacterDropRateTables();
    for (const CharacterDropRateTable& table : m_AdjustedCharacterDropRateTables) {
        for (const CharacterDropRate& entry : table.dropRates) {
            const std::string item =
                entry.CharacterSO ? ItemSOExtensions::GetDisplayName(*entry.CharacterSO) : "";
            // The weights are shown before the rescaling done by the pick, so the lines of a table
            // need not add up to 100 when entries beyond the arena are left out.
            engine::Log::Info(engine::Format("{0} {1:0.00} /", item, entry.probability * 100.0f));
        }
    }
}

// Registers the source data only. The adjusted tables stay out, as they can be derived from these
// fields at any time.
void BaseGachaPack::Reflect(engine::TypeBuilder<BaseGachaPack>& t) {
    t.Base<GachaSystem::Core::GachaPack>();
    t.Field("foundInArena", &BaseGachaPack::foundInArena).Private();
    t.Field("DownRatio", &BaseGachaPack::DownRatio).Private();
    t.Field("noBoosterProb", &BaseGachaPack::noBoosterProb).Private();
    t.Field("minBoosterCardsCount", &BaseGachaPack::minBoosterCardsCount).Private();
    t.Field("maxBoosterCardsCount", &BaseGachaPack::maxBoosterCardsCount).Private();
    t.Field("boosterCardRngInfos", &BaseGachaPack::boosterCardRngInfos).Private();
    t.Field("moneyCardRngInfos", &BaseGachaPack::moneyCardRngInfos).Private();
    t.Field("gemCardRngInfos", &BaseGachaPack::gemCardRngInfos).Private();
    t.Field("gearCardProbability", &BaseGachaPack::gearCardProbability).Private();
    t.Field("gearCardRngInfos", &BaseGachaPack::gearCardRngInfos).Private();
    t.Field("gearTypeDropRateTables", &BaseGachaPack::gearTypeDropRateTables).Private();
    t.Field("characterCardProbability", &BaseGachaPack::characterCardProbability).Private();
    t.Field("characterCardRngInfos", &BaseGachaPack::characterCardRngInfos).Private();
    t.Field("characterDropRateTables", &BaseGachaPack::characterDropRateTables).Private();
}
