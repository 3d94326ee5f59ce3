#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/ItemModule.h"
#include "items/RarityType.h"
#include "rpg/stats/IStatContributor.h"
#include "rpg/stats/InitialStat.h"
#include "rpg/stats/StatType.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace Corvane::RPG {

// The item module that says which base stats an entity asset gives, valued at the item's current
// upgrade level (1 without an owning item or upgrade module). Values are read as the stat table asks
// for them, so a table made after an upgrade gets the new level's values.
class StatItemModule : public ItemModule, public IStatContributor {
public:
    static constexpr int32_t k_UncappedStatLevel = std::numeric_limits<int32_t>::max();

    Generator<BaseValueStat> GetBaseValueStats() const override = 0;
    // Stat modules give base values only.
    Generator<std::shared_ptr<StatModifier>> GetStatModifiers() const override { return {}; }
    // The highest level the item's stats are configured for.
    virtual int32_t MaxStatLevel() const { return k_UncappedStatLevel; }
    virtual const InitialStat* GetInitialStat(StatType statType) const = 0;
    // The stat's configured value at that level, or defaultValue when it is not configured.
    virtual float GetInitialStatValueByLevel(StatType statType, int32_t level, float defaultValue) const;
    virtual float GetInitialStatValue(StatType statType, float defaultValue) const;

    static void Reflect(engine::TypeBuilder<StatItemModule>& t);

protected:
    StatItemModule() = default;

    // The owning item's upgrade level, 1 without one.
    int32_t CurrentLevel() const;
    // The owning item's rarity, Common without one.
    RarityType CurrentRarity() const;
};

} // namespace Corvane::RPG
