#pragma once

// Marks a fusion recipe.
class IItemFusionRecipe {
public:
    virtual ~IItemFusionRecipe() = default;
};
