/*
 * Holds the behaviour a pack has before a specific kind overrides it: guaranteed counts, an empty
 * card list and a display name. The getter and the setter for guarantees share one lookup, so both
 * act on the same entry of the list.
 */
#include "gacha/GachaPack.h"

#include "engine/assets/TypeBuilder.h"
#include "gacha/AbstractPack.h"
#include "gacha/GachaCardTemplates.h"
#include "items/IResourceLocationProvider.h"
#include "items/NameItemModule.h"

#include <algorithm>

namespace GachaSystem::Core {

namespace {

// A template so that the const getter and the setter can share it: the iterator is const or
// writable as the list is.
template <class List> auto FindRarity(List& list, RarityType rarity) {
    return std::find_if(list.begin(), list.end(),
                        [rarity](const GuaranteedCardsCount& entry) { return entry.rarity == rarity; });
}

} // namespace

GachaPack::GuaranteedCardsCountList GachaPack::DefaultGuaranteedCardsCountList() {
    // The zero entries matter, because the setter only changes entries that exist. On this list,
    // setting Epic to 2 reads back as 2, while setting Common to 2 is dropped and still reads as
    // 0.
    return {{RarityType::Epic, 0}, {RarityType::Legendary, 0}};
}

int32_t GachaPack::GetGuaranteedCardsCount(RarityType rarity) const {
    const auto found = FindRarity(m_GuaranteedCardsCountList, rarity);
    return found != m_GuaranteedCardsCountList.end() ? found->count : 0;
}

void GachaPack::SetGuaranteedCardsCount(RarityType rarity, int32_t count) {
    const auto found = FindRarity(m_GuaranteedCardsCountList, rarity);
    if (found != m_GuaranteedCardsCountList.end()) found->count = count;
}

std::optional<GachaPack::CardList> GachaPack::GenerateCards() {
    // An engaged optional around an empty list, which is not the same value as std::nullopt.
    return CardList();
}

std::string GachaPack::GetDisplayName() const {
    const auto name = GetModule<NameItemModule>();
    return name ? name->displayName() : std::string("empty");
}

void GachaPack::Reflect(engine::TypeBuilder<GachaPack>& t) {
    t.Base<ItemSO>();
    t.Field("cardTemplates", &GachaPack::cardTemplates).Private();
    t.Field("packPrefab", &GachaPack::packPrefab).Private();
    t.Field("totalCardsCount", &GachaPack::totalCardsCount).Private();
    t.Field("unlockedDuration", &GachaPack::unlockedDuration).Private();
    t.Field("guaranteedCardsCountList", &GachaPack::m_GuaranteedCardsCountList).Private();
}

} // namespace GachaSystem::Core
