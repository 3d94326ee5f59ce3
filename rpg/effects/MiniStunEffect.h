#pragma once
#include "engine/object/Ref.h"
#include "rpg/ICombatEffectData.h"
#include "rpg/effects/CombatEffect.h"
#include "rpg/effects/CombatEffectParams.h"
#include "rpg/effects/ICombatEffectVFX.h"
#include "rpg/effects/PooledVFX.h"

#include <typeinfo>
#include <vector>

namespace engine {
class ObjectTemplate;
}

namespace Corvane::RPG {

// Repeated short stuns: every time step a stun of stunDuration takes the four stun locks, and gives
// them back on the first update after its time has run out. The last stack starts no stun that would
// outlast its period.
class MiniStunEffect : public CombatEffect {
public:
    class Data : public ICombatEffectData, public CombatEffectParams {
    public:
        float stunDuration = 0.0f;
        float timeStep = 1.0f;
        float duration = 0.0f;

        std::shared_ptr<CombatEffect> GetEffect(CombatEffectTag sourceTypeTag, int32_t ownedCombatantID,
                                                const EntityStats* ownerStat) const override;
        std::string GetEffectDesc(const std::optional<std::string>& customFormat) const override;
        engine::Boxed GetParamValue(std::string_view key) override;

        static void Reflect(engine::TypeBuilder<Data>& t);
    };

    // The visual at the target's head; it stays idle until a stun starts.
    class VFX : public ICombatEffectVFX {
    public:
        engine::Ref<engine::ObjectTemplate> headVFX;

        std::type_index combatEffectType() const override { return typeid(MiniStunEffect); }

        static void Reflect(engine::TypeBuilder<VFX>& t);
    };

    MiniStunEffect(float duration, float stunDuration, float timeStep, CombatEffectTag sourceTypeTag,
                   int32_t ownedCombatantID);

    float stunDuration() const noexcept { return _stunDuration; }
    // The time left of each running stun.
    const std::vector<float>& stunTimes() const noexcept { return _stunTimes; }
    const PooledVFX& headVFX() const noexcept { return _headVFX; }

    bool isStackable() const override { return true; }
    bool ValidateTarget(ICombatEffectTarget& target) const override;
    void UpdateEffect() override;
    void OnAttached() override;
    void OnDetached() override;

protected:
    void StartStun();
    void RunStuns(float deltaTime);

    float _stunDuration = 0.0f;
    std::vector<float> _stunTimes;
    float _timeStep = 0.0f;
    float _stepTime = 0.0f;
    const VFX* _vfx = nullptr;
    PooledVFX _headVFX;
};

} // namespace Corvane::RPG
