#pragma once
#include "engine/object/Ref.h"
#include "rpg/ICombatEffectData.h"
#include "rpg/effects/CombatEffect.h"
#include "rpg/effects/CombatEffectParams.h"
#include "rpg/effects/ICombatEffectVFX.h"
#include "rpg/effects/PooledVFX.h"

#include <typeinfo>

namespace engine {
class ObjectTemplate;
}

namespace Corvane::RPG {

// Healing over time: every time step it heals the target by its numbers times its stacks. All stacks
// end together when the period runs out.
class HealEffect : public CombatEffect {
public:
    class Data : public ICombatEffectData, public CombatEffectParams {
    public:
        int32_t maxStack = 1;
        float flatHeal = 0.0f;
        float hpMaxPercentHeal = 0.0f;
        float timeStep = 1.0f;
        float duration = 0.0f;

        std::shared_ptr<CombatEffect> GetEffect(CombatEffectTag sourceTypeTag, int32_t ownedCombatantID,
                                                const EntityStats* ownerStat) const override;
        std::string GetEffectDesc(const std::optional<std::string>& customFormat) const override;
        engine::Boxed GetParamValue(std::string_view key) override;

        static void Reflect(engine::TypeBuilder<Data>& t);
    };

    // The visual shown at the target's hips.
    class VFX : public ICombatEffectVFX {
    public:
        engine::Ref<engine::ObjectTemplate> hipVFX;

        std::type_index combatEffectType() const override { return typeid(HealEffect); }

        static void Reflect(engine::TypeBuilder<VFX>& t);
    };

    HealEffect(int32_t maxStack, float flatHeal, float hpMaxPercentHeal, float timeStep, float duration,
               CombatEffectTag sourceTypeTag, int32_t ownedCombatantID);

    float flatHeal() const noexcept { return _flatHeal; }
    float hpMaxPercentHeal() const noexcept { return _hpMaxPercentHeal; }
    float timeStep() const noexcept { return _timeStep; }
    const PooledVFX& hipVFX() const noexcept { return _hipVFX; }

    bool isStackable() const override { return true; }
    int32_t stackPerUse() const override { return _stackCount; }
    // Besides the base rule, each per-tick number becomes the larger of the two effects'.
    void Stack(CombatEffect& other) override;
    bool ValidateTarget(ICombatEffectTarget& target) const override;
    void UpdateEffect() override;
    void OnAttached() override;
    void OnDetached() override;

protected:
    float _flatHeal = 0.0f;
    float _hpMaxPercentHeal = 0.0f;
    float _timeStep = 0.0f;
    float _stepTime = 0.0f;
    const VFX* _vfx = nullptr;
    PooledVFX _hipVFX;
};

} // namespace Corvane::RPG
