#pragma once
#include "rpg/stats/Generator.h"
#include "rpg/stats/StatModifier.h"
#include "rpg/stats/StatType.h"

#include <memory>
#include <utility>

namespace Corvane::RPG {

// Something that gives an entity stats: base amounts added to stat bases, and modifiers. Both are
// produced lazily, as the stat table reads them.
class IStatContributor {
public:
    using BaseValueStat = std::pair<StatType, float>;

    virtual ~IStatContributor() = default;

    virtual Generator<BaseValueStat> GetBaseValueStats() const = 0;
    virtual Generator<std::shared_ptr<StatModifier>> GetStatModifiers() const = 0;
};

} // namespace Corvane::RPG
