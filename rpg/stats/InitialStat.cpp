/*
 * Works out one stat's value for a level by trying the per-level overrides first and the value
 * provider second; both parts are optional shared pointers.
 */
#include "rpg/stats/InitialStat.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Enum.h"
#include "engine/log/Log.h"

#include <string>
#include <utility>

namespace Corvane::RPG {

InitialStat::InitialStat(StatType statType, std::shared_ptr<LevelBasedValueProvider> valueProvider,
                         std::shared_ptr<OverrideValues> overrideValues)
    : m_StatType(statType), m_ValueProvider(std::move(valueProvider)),
      m_OverrideValues(std::move(overrideValues)) {}

float InitialStat::GetStatValueByLevel(int32_t level) const {
    float value = 0.0f;
    // The lookup's result decides, not the number, so an override of 0 still counts. With the
    // single override 5 -> 120, level 5 gives 120 and level 6 asks the provider.
    if (m_OverrideValues && m_OverrideValues->TryGetValue(level, value)) return value;
    if (!m_ValueProvider) {
        engine::Log::Error("Initial stat " + engine::EnumText(m_StatType) +
                           " has no value provider and no value for level " + std::to_string(level));
        return 0.0f;
    }
    return m_ValueProvider->GetValueByLevel(level);
}

void InitialStat::Reflect(engine::TypeBuilder<InitialStat>& t) {
    t.Field("m_StatType", &InitialStat::m_StatType).Private();
    t.Field("m_ValueProvider", &InitialStat::m_ValueProvider).Private();
    t.Field("m_OverrideValues", &InitialStat::m_OverrideValues).Private();
}

} // namespace Corvane::RPG
