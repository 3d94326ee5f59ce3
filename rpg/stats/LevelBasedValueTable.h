#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/stats/LevelBasedValueProvider.h"

#include <utility>
#include <vector>

namespace Corvane::RPG {

// One value per level from level 1. Levels before the first entry read it, levels past the end read
// the last one; an empty table reads -1.
class LevelBasedValueTable : public LevelBasedValueProvider {
public:
    LevelBasedValueTable() = default;
    explicit LevelBasedValueTable(std::vector<float> values) : m_Values(std::move(values)) {}

    const std::vector<float>& values() const noexcept { return m_Values; }
    void values(std::vector<float> value) { m_Values = std::move(value); }

    float GetValueByLevel(int32_t level) const override;

    static void Reflect(engine::TypeBuilder<LevelBasedValueTable>& t);

private:
    std::vector<float> m_Values;
};

} // namespace Corvane::RPG
