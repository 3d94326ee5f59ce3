/*
 * Checks a fusion material by item, variety, rarity and the materials already accepted, refusing
 * at the first test that fails.
 */
#include "items/fusion/SameItemFusionValidator.h"

#include "engine/assets/TypeBuilder.h"
#include "items/ItemSO.h"
#include "items/ItemSOExtensions.h"

#include <algorithm>

bool SameItemFusionValidator::IsValid(const ItemSO& master, const ItemSO& newMaterial,
                                      const std::vector<const ItemSO*>& validMaterials) const {
    if (newMaterial.guid() != master.guid()) return false;
    const int32_t variety = ItemSOExtensions::GetVarietyID(newMaterial);
    if (variety == ItemSOExtensions::GetVarietyID(master)) return false;
    // The match is exact, not a minimum: with RarityDiff 1, a master of rarity 3 takes materials
    // of rarity 2 and refuses those of rarity 1.
    if (static_cast<int32_t>(ItemSOExtensions::GetRarityType(master)) !=
        static_cast<int32_t>(ItemSOExtensions::GetRarityType(newMaterial)) + RarityDiff)
        return false;
    // Null entries are skipped, and an empty list has no variety to clash with.
    return std::none_of(validMaterials.begin(), validMaterials.end(), [variety](const ItemSO* accepted) {
        return accepted != nullptr && ItemSOExtensions::GetVarietyID(*accepted) == variety;
    });
}

void SameItemFusionValidator::Reflect(engine::TypeBuilder<SameItemFusionValidator>& t) {
    t.Base<IItemFusionValidator>();
    t.Field("RarityDiff", &SameItemFusionValidator::RarityDiff);
}
