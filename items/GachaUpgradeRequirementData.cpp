/*
 * Answers what an item's upgrade levels cost, from one card table and one table per currency.
 * Single-level queries go through EntryOfLevel, which maps a level to a table entry, and
 * GetDowngradeResource adds up those same queries, so a refund follows the same clamping as the
 * price. The longest table sets the maximum level.
 */
#include "items/GachaUpgradeRequirementData.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>

namespace {

// Level L reads index L - 1, clamped into the table; levels below 1 read the first entry.
template <class T> T EntryOfLevel(const std::vector<T>& table, int32_t upgradeLevel) {
    if (table.empty()) return T{};
    const int64_t last = static_cast<int64_t>(table.size()) - 1;
    // In a table of 3 entries, level 1 reads index 0, level 3 reads index 2, level 7 also reads
    // index 2 and level 0 reads index 0. The 64-bit subtraction cannot overflow, even for the
    // lowest int32_t.
    const int64_t index = std::clamp<int64_t>(static_cast<int64_t>(upgradeLevel) - 1, 0, last);
    return table[static_cast<size_t>(index)];
}

} // namespace

int32_t GachaUpgradeRequirementData::GetRequiredAmountOfCurrencyCount(CurrencyType currencyType) const {
    RequiredCurrencyLevels levels;
    // A currency missing from the map counts the same as one with an empty table.
    if (!m_RequiredAmountOfCurrencyLevelsMap.TryGetValue(currencyType, levels)) return 0;
    return static_cast<int32_t>(levels.levels.size());
}

float GachaUpgradeRequirementData::GetRequiredAmountOfCurrency(CurrencyType currencyType,
                                                               int32_t upgradeLevel) const {
    RequiredCurrencyLevels levels;
    if (!m_RequiredAmountOfCurrencyLevelsMap.TryGetValue(currencyType, levels)) return 0.0f;
    return EntryOfLevel(levels.levels, upgradeLevel);
}

int32_t GachaUpgradeRequirementData::RequiredNumOfCardsCount() const {
    return static_cast<int32_t>(m_RequiredNumOfCardsLevels.size());
}

int32_t GachaUpgradeRequirementData::GetRequiredNumOfCards(int32_t upgradeLevel) const {
    return EntryOfLevel(m_RequiredNumOfCardsLevels, upgradeLevel);
}

GachaUpgradeRequirementData::DowngradeResource
GachaUpgradeRequirementData::GetDowngradeResource(int32_t upgradeLevel) const {
    DowngradeResource resource;
    // Each currency of the map gets an entry up front, so at level 0 the result still lists them,
    // with amount 0.
    for (const auto& [currencyType, levels] : m_RequiredAmountOfCurrencyLevelsMap)
        resource.amountOfCurrencyMap[currencyType] = 0.0f;
    // With card costs {2, 4} and level 3 this adds 2 + 4 + 4 = 10, because the last entry repeats.
    for (int32_t level = 1; level <= upgradeLevel; ++level) {
        resource.numOfCards += GetRequiredNumOfCards(level);
        for (auto& [currencyType, amount] : resource.amountOfCurrencyMap)
            amount += GetRequiredAmountOfCurrency(currencyType, level);
    }
    return resource;
}

int32_t GachaUpgradeRequirementData::GetMaxUpgradeLevel() const {
    // With 5 card entries and a currency table of 8 the result is 8, and levels 6 to 8 repeat the
    // fifth card cost.
    int32_t longest = RequiredNumOfCardsCount();
    for (const auto& [currencyType, levels] : m_RequiredAmountOfCurrencyLevelsMap)
        longest = std::max(longest, static_cast<int32_t>(levels.levels.size()));
    return longest;
}

void GachaUpgradeRequirementData::RequiredCurrencyLevels::Reflect(
    engine::TypeBuilder<RequiredCurrencyLevels>& t) {
    t.Field("levels", &RequiredCurrencyLevels::levels);
}

void GachaUpgradeRequirementData::Reflect(engine::TypeBuilder<GachaUpgradeRequirementData>& t) {
    t.Field("m_RequiredNumOfCardsLevels", &GachaUpgradeRequirementData::m_RequiredNumOfCardsLevels).Private();
    t.Field("m_RequiredAmountOfCurrencyLevelsMap",
            &GachaUpgradeRequirementData::m_RequiredAmountOfCurrencyLevelsMap)
        .Private();
}
