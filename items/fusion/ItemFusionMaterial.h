/*
 * Pairs a shared validator with a count and hands both out through the material interface.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/fusion/IItemFusionMaterial.h"
#include "items/fusion/IItemFusionValidator.h"

#include <cstdint>
#include <memory>

// A material of a recipe: count items that the validator accepts.
class ItemFusionMaterial : public IItemFusionMaterial {
public:
    // Leaves the validator null and the count 0 until the fields are filled.
    ItemFusionMaterial() = default;
    ItemFusionMaterial(std::shared_ptr<IItemFusionValidator> validator, int32_t count)
        : _validator(std::move(validator)), _count(count) {}

    // Converts to a shared_ptr of the base validator type, so the caller shares ownership.
    std::shared_ptr<IFusionMaterialValidator<ItemSO>> validator() const override { return _validator; }
    int32_t count() const override { return _count; }

    static void Reflect(engine::TypeBuilder<ItemFusionMaterial>& t);

private:
    std::shared_ptr<IItemFusionValidator> _validator;
    int32_t _count = 0;
};
