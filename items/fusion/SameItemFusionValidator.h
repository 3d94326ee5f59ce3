#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/fusion/IItemFusionValidator.h"

#include <cstdint>

// Accepts another variety of the master's own item, RarityDiff rarities below the master, and only one
// copy of each variety.
class SameItemFusionValidator : public IItemFusionValidator {
public:
    int32_t RarityDiff = 0;

    bool IsValid(const ItemSO& master, const ItemSO& newMaterial,
                 const std::vector<const ItemSO*>& validMaterials) const override;

    static void Reflect(engine::TypeBuilder<SameItemFusionValidator>& t);
};
