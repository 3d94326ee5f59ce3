/*
 * Holds the two lists of a fusion recipe and lends them out read-only.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/fusion/IItemFusionMaterial.h"
#include "items/fusion/IItemFusionRecipe.h"
#include "items/requirements/Requirement.h"

#include <memory>
#include <vector>

// What a fusion into one rarity takes: materials and further requirements.
class ItemFusionRecipe : public IItemFusionRecipe {
public:
    using MaterialList = std::vector<std::shared_ptr<IItemFusionMaterial>>;

    ItemFusionRecipe() = default;
    // Takes the lists by value and moves them in, so a caller that passes temporaries copies no
    // elements.
    ItemFusionRecipe(RequirementList additionalRequirements, MaterialList materialRequirements)
        : _additionalRequirements(std::move(additionalRequirements)),
          _materialRequirements(std::move(materialRequirements)) {}

    // Both getters return references into the recipe, which are valid only while it lives.
    const RequirementList& additionalRequirements() const noexcept { return _additionalRequirements; }
    const MaterialList& materialRequirements() const noexcept { return _materialRequirements; }

    static void Reflect(engine::TypeBuilder<ItemFusionRecipe>& t);

private:
    RequirementList _additionalRequirements;
    MaterialList _materialRequirements;
};
