/*
 * Draws currency amounts, counts rolled item cards by rarity and registers the weighted entries of
 * a pack's roll.
 */
#include "gacha/PackRollTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Random.h"

#include <cmath>

int32_t CurrencyRngInfo::GetRandomAmount() const {
    // Truncation makes the top amount rare: with min 10 and max 20, a draw of 19.9 gives 19, and
    // 20 needs a draw of exactly 20.
    return static_cast<int32_t>(std::trunc(engine::Random::Range(min, max)));
}

// Must cover the same rarities as CountOf: one handled only here would be counted but read back as
// 0.
void ItemCardCount::AddOne(RarityType rarity) {
    switch (rarity) {
    case RarityType::Legendary:
        ++legendaryCount;
        break;
    case RarityType::Epic:
        ++epicCount;
        break;
    case RarityType::Common:
        ++commonCount;
        break;
    default:
        break;
    }
}

int32_t ItemCardCount::CountOf(RarityType rarity) const {
    switch (rarity) {
    case RarityType::Legendary:
        return legendaryCount;
    case RarityType::Epic:
        return epicCount;
    case RarityType::Common:
        return commonCount;
    default:
        return 0;
    }
}

void BoosterCardRngInfo::Reflect(engine::TypeBuilder<BoosterCardRngInfo>& t) {
    t.Field("boosterType", &BoosterCardRngInfo::boosterType);
    t.Field("probability", &BoosterCardRngInfo::probability);
}

void CurrencyRngInfo::Reflect(engine::TypeBuilder<CurrencyRngInfo>& t) {
    t.Field("min", &CurrencyRngInfo::min);
    t.Field("max", &CurrencyRngInfo::max);
    t.Field("probability", &CurrencyRngInfo::probability);
}

// The weight applies within one item type; the weight of the type itself sits in ItemTypeRandom,
// which is not registered.
void ItemCardRngInfo::Reflect(engine::TypeBuilder<ItemCardRngInfo>& t) {
    t.Field("rarity", &ItemCardRngInfo::rarity);
    t.Field("probability", &ItemCardRngInfo::probability);
}
