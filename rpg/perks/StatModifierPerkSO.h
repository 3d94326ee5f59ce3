#pragma once
#include "rpg/perks/SimplePerkSO.h"
#include "rpg/stats/StatModifier.h"

#include <vector>

namespace Corvane::RPG {

// A perk that, once paid, gives the local player a pooled copy of each of its modifier templates with
// the perk as their source. The picker never takes them off again: a caller does that with
// RemoveAllModifiersFromSource(perk).
class StatModifierPerkSO : public SimplePerkSO {
public:
    bool Apply() override;

    const std::vector<StatModifier>& statModifiers() const noexcept { return m_StatModifiers; }
    void statModifiers(std::vector<StatModifier> value) { m_StatModifiers = std::move(value); }

    static void Reflect(engine::TypeBuilder<StatModifierPerkSO>& t);

private:
    std::vector<StatModifier> m_StatModifiers;
};

} // namespace Corvane::RPG
