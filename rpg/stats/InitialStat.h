#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/stats/LevelBasedValueProvider.h"
#include "rpg/stats/StatType.h"

#include <cstdint>
#include <memory>

namespace Corvane::RPG {

// One configured stat of an entity asset: its value per level, with fixed values for chosen levels.
class InitialStat {
public:
    using OverrideValues = Tessarine::SerializedDataStructure::SerializedDictionary<int32_t, float>;

    InitialStat() = default;
    InitialStat(StatType statType, std::shared_ptr<LevelBasedValueProvider> valueProvider,
                std::shared_ptr<OverrideValues> overrideValues = nullptr);
    virtual ~InitialStat() = default;
    InitialStat(const InitialStat&) = default;
    InitialStat& operator=(const InitialStat&) = default;

    StatType statType() const noexcept { return m_StatType; }
    void statType(StatType value) noexcept { m_StatType = value; }
    const std::shared_ptr<LevelBasedValueProvider>& valueProvider() const noexcept { return m_ValueProvider; }
    void valueProvider(std::shared_ptr<LevelBasedValueProvider> value) { m_ValueProvider = std::move(value); }
    // May be absent.
    const std::shared_ptr<OverrideValues>& overrideValues() const noexcept { return m_OverrideValues; }
    void overrideValues(std::shared_ptr<OverrideValues> value) { m_OverrideValues = std::move(value); }

    // The level's override, else the provider's value. Without either the stat reads 0 (logged).
    virtual float GetStatValueByLevel(int32_t level) const;

    static void Reflect(engine::TypeBuilder<InitialStat>& t);

private:
    StatType m_StatType = StatType::MaxHealth;
    std::shared_ptr<LevelBasedValueProvider> m_ValueProvider;
    std::shared_ptr<OverrideValues> m_OverrideValues;
};

} // namespace Corvane::RPG
