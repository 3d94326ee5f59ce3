/*
 * Builds stat-modifier effects and their descriptions from an authored value that is scaled by the
 * selected chapter. The plain entry points look up the current scale factor and pass it to the
 * scaled ones. Effect, description and parameter lookup all go through ScaledValue, so at the same
 * factor the number shown is the number applied. Attaching, updating and giving back the modifier
 * are inherited from StatModifierEffect.
 */
#include "rpg/effects/ScalableStatModifierEffect.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/effects/StatScalingHelper.h"

namespace Corvane::RPG {

ScalableStatModifierEffect::ScalableStatModifierEffect(float duration, CombatEffectTag sourceTypeTag,
                                                       int32_t ownedCombatantID)
    : StatModifierEffect(duration, sourceTypeTag, ownedCombatantID) {}

// Chapter index 0 gives 1, the same as no known chapter; index 4 gives 5.
float ScalableStatModifierEffect::Data::GetCurrentScaleFactor() {
    if (s_SelectedChapterSource) {
        if (const std::optional<int32_t> chapter = s_SelectedChapterSource()) {
            return static_cast<float>(*chapter) + 1.0f;
        }
    }
    return 1.0f;
}

// With a value of 10 and an exponentialFactor of 1.1, scale factor 1 gives 10, 2 gives 11, and 3
// gives 12.1, rounded up to 13. The rounding applies at factor 1 as well: an authored 2.5 becomes
// 3.
float ScalableStatModifierEffect::Data::ScaledValue(float scaleFactor) const {
    return StatScalingHelper::CalculateScaledValue(statModifier.value(), exponentialFactor, scaleFactor);
}

std::shared_ptr<CombatEffect>
ScalableStatModifierEffect::Data::GetEffect(CombatEffectTag sourceTypeTag, int32_t ownedCombatantID,
                                            const EntityStats* ownerStat) const {
    return GetScaledEffect(GetCurrentScaleFactor(), sourceTypeTag, ownedCombatantID, ownerStat);
}

std::shared_ptr<CombatEffect> ScalableStatModifierEffect::Data::GetScaledEffect(float scaleFactor,
                                                                                CombatEffectTag sourceTypeTag,
                                                                                int32_t ownedCombatantID,
                                                                                const EntityStats*) const {
    auto effect = std::make_shared<ScalableStatModifierEffect>(duration, sourceTypeTag, ownedCombatantID);
    // The value is scaled once, here, so a later change of chapter does not alter an effect
    // already made. Init sees the scaled value and picks the Positive or Negative tag from it.
    effect->Init(StatModifier::Create(statModifier.statType(), statModifier.modifierType(),
                                      ScaledValue(scaleFactor),
                                      static_cast<const StatModifierEffect*>(effect.get())));
    return effect;
}

std::string
ScalableStatModifierEffect::Data::GetEffectDesc(const std::optional<std::string>& customFormat) const {
    return GetScaledEffectDesc(GetCurrentScaleFactor(), customFormat);
}

std::string
ScalableStatModifierEffect::Data::GetScaledEffectDesc(float scaleFactor,
                                                      const std::optional<std::string>& customFormat) const {
    const std::shared_ptr<StatModifier> scaled =
        StatModifier::Create(statModifier.statType(), statModifier.modifierType(), ScaledValue(scaleFactor));
    // The temporary modifier goes back to its pool even when the format is malformed.
    struct Release {
        // A reference is enough: scaled is declared before the guard and so is destroyed after it.
        const std::shared_ptr<StatModifier>& modifier;
        ~Release() { StatModifier::Release(modifier); }
    } release{scaled};
    // The returned string is complete before the guard's destructor runs, so the modifier is not
    // read after it went back to the pool.
    return StatModifierEffect::Describe(*scaled, duration, customFormat);
}

// "value" is the authored number, while "scaledValue" follows the chapter selected at the time of
// the call.
engine::Boxed ScalableStatModifierEffect::Data::GetParamValue(std::string_view key) {
    return Find(key, {{"statType", statModifier.statType()},
                      {"modifierType", statModifier.modifierType()},
                      {"value", statModifier.value()},
                      {"scaledValue", ScaledValue(GetCurrentScaleFactor())},
                      {"exponentialFactor", exponentialFactor},
                      {"duration", duration}});
}

void ScalableStatModifierEffect::Data::Reflect(engine::TypeBuilder<Data>& t) {
    t.Base<ICombatEffectData>();
    t.Field("statModifier", &Data::statModifier);
    t.Field("duration", &Data::duration);
    t.Field("exponentialFactor", &Data::exponentialFactor);
}

} // namespace Corvane::RPG
