#pragma once

namespace Corvane::RPG {

// A target an effect can hurt: a flat amount plus a share of its maximum health.
class IDamageableTarget {
public:
    virtual ~IDamageableTarget() = default;
    virtual void DamageTarget(float flatDmg, float hpMaxPercentDmg) = 0;
};

} // namespace Corvane::RPG
