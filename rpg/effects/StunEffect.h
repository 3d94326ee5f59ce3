/*
 * Declares a timed effect that locks the target's control, together with the two authored pieces
 * around it: Data carries the duration and makes the effect, and VFX carries the head visual.
 * While attached, the effect's own update only runs its duration; locks and visual change at
 * attach and detach.
 */
#pragma once
#include "engine/object/Ref.h"
#include "rpg/ICombatEffectData.h"
#include "rpg/effects/CombatEffect.h"
#include "rpg/effects/CombatEffectParams.h"
#include "rpg/effects/ICombatEffectVFX.h"
#include "rpg/effects/PooledVFX.h"

#include <typeinfo>

namespace engine {
// A forward declaration is enough to name the type in the Ref; code that uses the template as an
// object needs the full header.
class ObjectTemplate;
}

namespace Corvane::RPG {

// A stun: the four stun locks are held while the effect is attached. Applying it again restarts its
// period.
class StunEffect : public CombatEffect {
public:
    class Data : public ICombatEffectData, public CombatEffectParams {
    public:
        float duration = 0.0f;

        std::shared_ptr<CombatEffect> GetEffect(CombatEffectTag sourceTypeTag, int32_t ownedCombatantID,
                                                const EntityStats* ownerStat) const override;
        std::string GetEffectDesc(const std::optional<std::string>& customFormat) const override;
        engine::Boxed GetParamValue(std::string_view key) override;

        static void Reflect(engine::TypeBuilder<Data>& t);
    };

    // The visual shown at the target's head.
    class VFX : public ICombatEffectVFX {
    public:
        engine::Ref<engine::ObjectTemplate> headVFX;

        // Ties the visual to exactly StunEffect; a class derived from it would have a different
        // type index.
        std::type_index combatEffectType() const override { return typeid(StunEffect); }

        static void Reflect(engine::TypeBuilder<VFX>& t);
    };

    StunEffect(float duration, CombatEffectTag sourceTypeTag, int32_t ownedCombatantID);

    const PooledVFX& headVFX() const noexcept { return _headVFX; }

    bool isStackable() const override { return true; }
    bool ValidateTarget(ICombatEffectTarget& target) const override;
    void UpdateEffect() override { DurationUpdate(); }
    void OnAttached() override;
    void OnDetached() override;

protected:
    // Borrowed, not owned. Null before attaching, after detaching, and when no default visual was
    // found.
    const VFX* _vfx = nullptr;
    PooledVFX _headVFX;
};

} // namespace Corvane::RPG
