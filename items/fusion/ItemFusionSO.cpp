/*
 * Finds the recipe for an item by looking up the rarity one step above its own.
 */
#include "items/fusion/ItemFusionSO.h"

#include "engine/assets/TypeBuilder.h"
#include "items/ItemSO.h"
#include "items/ItemSOExtensions.h"

namespace {

// The sum is not checked against the enumerators: rarity 2 looks up key 3, and without an entry
// there IsFuseable is false.
RarityType NextRarity(const ItemSO& item) {
    return static_cast<RarityType>(static_cast<int>(ItemSOExtensions::GetRarityType(item)) + 1);
}

} // namespace

bool ItemFusionSO::IsFuseable(const ItemSO& item) const {
    return _recipeTable.ContainsKey(NextRarity(item));
}

const ItemFusionRecipe& ItemFusionSO::GetFusionRecipe(const ItemSO& item) const {
    return _recipeTable.Item(NextRarity(item));
}

void ItemFusionSO::Reflect(engine::TypeBuilder<ItemFusionSO>& t) {
    t.Base<SerializableDataAsset>();
    t.Field("_recipeTable", &ItemFusionSO::_recipeTable).Private();
}
