#pragma once

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::RPG {

class ICombatEffectTarget;

// A test on an effect's target, authored as a polymorphic record inside effect settings (a conditional
// effect is active only while its condition passes).
class ITargetCondition {
public:
    virtual ~ITargetCondition() = default;
    virtual bool IsPass(ICombatEffectTarget& target) const = 0;

    static void Reflect(engine::TypeBuilder<ITargetCondition>& t);
};

} // namespace Corvane::RPG
