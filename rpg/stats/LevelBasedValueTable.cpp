#include "rpg/stats/LevelBasedValueTable.h"

#include <algorithm>
#include <cstddef>

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

float LevelBasedValueTable::GetValueByLevel(int32_t level) const {
    if (m_Values.empty()) return -1.0f;
    // In 64 bits, so the lowest level does not wrap around to the end of the table.
    const int64_t last = static_cast<int64_t>(m_Values.size()) - 1;
    const int64_t index = std::clamp(static_cast<int64_t>(level) - 1, int64_t{0}, last);
    return m_Values[static_cast<std::size_t>(index)];
}

void LevelBasedValueTable::Reflect(engine::TypeBuilder<LevelBasedValueTable>& t) {
    t.Base<LevelBasedValueProvider>();
    t.Field("m_Values", &LevelBasedValueTable::m_Values).Private();
}

} // namespace Corvane::RPG
