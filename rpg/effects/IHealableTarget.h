#pragma once

namespace Corvane::RPG {

// A target an effect can heal: a flat amount plus a share of its maximum health.
class IHealableTarget {
public:
    virtual ~IHealableTarget() = default;
    virtual void HealTarget(float flatHeal, float hpMaxPercentHeal) = 0;
};

} // namespace Corvane::RPG
