#pragma once
#include "core/serialization/SerializableDataAsset.h"
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "items/RarityType.h"
#include "items/fusion/ItemFusionRecipe.h"

class ItemSO;

// The fusion recipes, keyed by the rarity a fusion produces.
class ItemFusionSO : public SerializableDataAsset {
public:
    using RecipeTable =
        Tessarine::SerializedDataStructure::SerializedDictionary<RarityType, ItemFusionRecipe>;

    // There is a recipe into the rarity above the item's.
    bool IsFuseable(const ItemSO& item) const;
    // The recipe into the rarity above the item's; KeyNotFoundError without one (ask IsFuseable first).
    const ItemFusionRecipe& GetFusionRecipe(const ItemSO& item) const;

    RecipeTable& recipeTable() noexcept { return _recipeTable; }

    static void Reflect(engine::TypeBuilder<ItemFusionSO>& t);

private:
    RecipeTable _recipeTable;
};
