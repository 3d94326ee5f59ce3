#pragma once
#include "engine/assets/TypeBuilderFwd.h"

#include <cstdint>

namespace Corvane::RPG {

// A value that grows with a level (levels start at 1): a curve, a formula or a table, chosen per stat
// in content.
class LevelBasedValueProvider {
public:
    virtual ~LevelBasedValueProvider() = default;

    virtual float GetValueByLevel(int32_t level) const = 0;

    static void Reflect(engine::TypeBuilder<LevelBasedValueProvider>&);
};

} // namespace Corvane::RPG
