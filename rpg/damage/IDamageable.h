#pragma once
#include <memory>

namespace Corvane::RPG {

class IAttackable;

// What takes hits.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual bool IsDead() const = 0;
    virtual float GetCurrentHealth() const = 0;
    virtual float GetMaxHealth() const = 0;
    virtual void TakeDamage(const IAttackable& damageSource) = 0;
    // The routine keeps the source alive; it is read anew at every hit.
    virtual void TakeDamageInterval(std::shared_ptr<const IAttackable> damageSource, int count,
                                    float interval, float delay, bool stopWhenSourceDead) = 0;
};

} // namespace Corvane::RPG
