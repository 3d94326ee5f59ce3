#pragma once
#include "rpg/ICombatEffectData.h"
#include "rpg/effects/CombatEffect.h"
#include "rpg/effects/ITargetCondition.h"
#include "rpg/stats/StatModifier.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

// A stat modifier that is on its target only while a condition holds: each frame it is added when the
// condition starts to pass and taken off when it stops. The effect owns its pooled modifier and gives
// it back when it is detached or refused. Not stackable; the base duration rule applies.
class ConditionalStatModifierEffect : public Corvane::RPG::CombatEffect {
public:
    class Data : public Corvane::RPG::ICombatEffectData {
    public:
        // A template: each effect gets a pooled copy.
        Corvane::RPG::StatModifier statModifier;
        std::shared_ptr<Corvane::RPG::ITargetCondition> condition;
        float duration = 0.0f;

        std::shared_ptr<Corvane::RPG::CombatEffect>
        GetEffect(Corvane::RPG::CombatEffectTag sourceTypeTag, int32_t ownedCombatantID,
                  const Corvane::RPG::EntityStats* ownerStat) const override;
        // {0} the modifier's description, {1} its short description, {2} the duration, {3} the stat's alias.
        std::string GetEffectDesc(const std::optional<std::string>& customFormat) const override;

        static void Reflect(engine::TypeBuilder<Data>& t);
    };

    // Passes while the target entity's health is within [percentMin, percentMax] of its maximum.
    class HpPercenTarget : public Corvane::RPG::ITargetCondition {
    public:
        float percentMin = 0.0f;
        float percentMax = 1.0f;

        bool IsPass(Corvane::RPG::ICombatEffectTarget& target) const override;

        static void Reflect(engine::TypeBuilder<HpPercenTarget>& t);
    };

    ConditionalStatModifierEffect(std::shared_ptr<Corvane::RPG::ITargetCondition> condition, float duration,
                                  Corvane::RPG::CombatEffectTag sourceTypeTag, int32_t ownedCombatantID);
    ~ConditionalStatModifierEffect() override;

    // Takes the modifier, tags the effect Positive for a value above 0 (else Negative), inactive.
    void Init(std::shared_ptr<Corvane::RPG::StatModifier> statModifier);
    const std::shared_ptr<Corvane::RPG::StatModifier>& statModifier() const noexcept { return _statModifier; }
    bool active() const noexcept { return isActive; }

    bool ValidateTarget(Corvane::RPG::ICombatEffectTarget& target) const override;
    void UpdateEffect() override;
    void OnDetached() override;
    void OnDiscarded() override { ReleaseModifier(); }

private:
    void ReleaseModifier();

    std::shared_ptr<Corvane::RPG::StatModifier> _statModifier;
    std::shared_ptr<Corvane::RPG::ITargetCondition> _condition;
    bool isActive = false;
};
