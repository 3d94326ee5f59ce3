#pragma once
#include "rpg/ICombatEffectData.h"
#include "rpg/effects/CombatEffect.h"
#include "rpg/effects/CombatEffectParams.h"
#include "rpg/stats/StatModifier.h"

#include <memory>

namespace Corvane::RPG {

// One stat modifier on the target while the effect is attached. The effect owns its pooled modifier:
// it gives it back when it is detached, when the manager will not keep it, or when it ends unused.
// Every application is an effect of its own.
class StatModifierEffect : public CombatEffect {
public:
    class Data : public ICombatEffectData, public CombatEffectParams {
    public:
        // A template: effects get pooled copies of it.
        StatModifier statModifier;
        float duration = 0.0f;

        std::shared_ptr<CombatEffect> GetEffect(CombatEffectTag sourceTypeTag, int32_t ownedCombatantID,
                                                const EntityStats* ownerStat) const override;
        std::string GetEffectDesc(const std::optional<std::string>& customFormat) const override;
        engine::Boxed GetParamValue(std::string_view key) override;

        static void Reflect(engine::TypeBuilder<Data>& t);
    };

    StatModifierEffect(float duration, CombatEffectTag sourceTypeTag, int32_t ownedCombatantID);
    ~StatModifierEffect() override;

    // Takes the modifier (giving back one held before) and tags the effect Positive for a value above 0,
    // else Negative.
    void Init(std::shared_ptr<StatModifier> statModifier);
    const std::shared_ptr<StatModifier>& statModifier() const noexcept { return _statModifier; }

    bool ValidateTarget(ICombatEffectTarget& target) const override;
    void UpdateEffect() override { DurationUpdate(); }
    void OnAttached() override;
    void OnDetached() override;
    void OnDiscarded() override { ReleaseModifier(); }

    // The kind's description of a modifier: {0} its description, {1} its short description, {2} the
    // duration, {3} the stat's alias.
    static std::string Describe(const StatModifier& modifier, float duration,
                                const std::optional<std::string>& customFormat);

protected:
    void ReleaseModifier();

    std::shared_ptr<StatModifier> _statModifier;
};

} // namespace Corvane::RPG
