/*
 * Healing over time, with strength taken from the settings alone. Data creates the effect, and
 * UpdateEffect heals the target whenever the step timer runs out, multiplying both numbers by the
 * current stack count. The pooled visual is held from OnAttached to OnDetached, and the effect
 * works the same without one.
 */
#include "rpg/effects/HealEffect.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "rpg/effects/CombatEffectDescription.h"
#include "rpg/effects/CombatEffectManager.h"
#include "rpg/effects/ICombatEffectTarget.h"
#include "rpg/effects/IHealableTarget.h"

#include <algorithm>

namespace Corvane::RPG {

HealEffect::HealEffect(int32_t maxStack, float flatHeal, float hpMaxPercentHeal, float timeStep,
                       float duration, CombatEffectTag sourceTypeTag, int32_t ownedCombatantID)
    : CombatEffect(duration, sourceTypeTag, ownedCombatantID), _flatHeal(flatHeal),
      _hpMaxPercentHeal(hpMaxPercentHeal), _timeStep(timeStep) {
    _stackLimit = maxStack;
    // This bit is what lets the manager's tag-based RemoveAllEffect tell heals from harmful
    // effects.
    _tags |= CombatEffectTag::Positive;
}

// An effect of another class goes through the base rule only. Of the step settings nothing is
// merged: this effect keeps its own _timeStep and its running _stepTime.
void HealEffect::Stack(CombatEffect& other) {
    CombatEffect::Stack(other);
    if (const auto* same = dynamic_cast<const HealEffect*>(&other)) {
        _flatHeal = std::max(_flatHeal, same->_flatHeal);
        _hpMaxPercentHeal = std::max(_hpMaxPercentHeal, same->_hpMaxPercentHeal);
    }
}

// A cross-cast between unrelated interfaces, so it passes only when the target's concrete class
// implements both.
bool HealEffect::ValidateTarget(ICombatEffectTarget& target) const {
    return dynamic_cast<IHealableTarget*>(&target) != nullptr;
}

// _stepTime starts at 0, so the first update heals at once instead of after a full step. With a
// step of 1.0 and frames of 0.3 the timer then reads 0.7, 0.4, 0.1, -0.2, and the next heal comes
// on the fourth frame. A step of 0 heals on every update.
void HealEffect::UpdateEffect() {
    _stepTime -= engine::Time::deltaTime();
    if (_stepTime <= 0.0f) {
        _stepTime = _timeStep;
        const auto stacks = static_cast<float>(_stackCount);
        HealTarget(*this, _flatHeal * stacks, _hpMaxPercentHeal * stacks);
    }
    DurationUpdate();
}

void HealEffect::OnAttached() {
    CombatEffectManager* manager = CombatEffectManager::Instance();
    _vfx = manager != nullptr ? manager->GetDefaultVFX<VFX>(*this) : nullptr;
    if (_vfx != nullptr && _target != nullptr) {
        _hipVFX.Take(_vfx->hipVFX.get(), *_target, VFXAnchor::Hip, true);
    }
}

// _vfx points at settings the manager owns, so it is only cleared here, while the pooled instance
// has to be returned.
void HealEffect::OnDetached() {
    _hipVFX.Return();
    _vfx = nullptr;
}

// Data

std::shared_ptr<CombatEffect> HealEffect::Data::GetEffect(CombatEffectTag sourceTypeTag,
                                                          int32_t ownedCombatantID,
                                                          const EntityStats*) const {
    return std::make_shared<HealEffect>(maxStack, flatHeal, hpMaxPercentHeal, timeStep, duration,
                                        sourceTypeTag, ownedCombatantID);
}

std::string HealEffect::Data::GetEffectDesc(const std::optional<std::string>& customFormat) const {
    return CombatEffectDescription::Describe(customFormat, "CombatEffectDesc_Heal", "",
                                             {maxStack, flatHeal, hpMaxPercentHeal, timeStep, duration});
}

// Keys must match exactly; an unknown one yields an empty value, which TryGetParamValue reports as
// false.
engine::Boxed HealEffect::Data::GetParamValue(std::string_view key) {
    return Find(key, {{"maxStack", maxStack},
                      {"flatHeal", flatHeal},
                      {"hpMaxPercentHeal", hpMaxPercentHeal},
                      {"timeStep", timeStep},
                      {"duration", duration}});
}

void HealEffect::Data::Reflect(engine::TypeBuilder<Data>& t) {
    t.Base<ICombatEffectData>();
    t.Field("maxStack", &Data::maxStack);
    t.Field("flatHeal", &Data::flatHeal);
    t.Field("hpMaxPercentHeal", &Data::hpMaxPercentHeal);
    t.Field("timeStep", &Data::timeStep);
    t.Field("duration", &Data::duration);
}

void HealEffect::VFX::Reflect(engine::TypeBuilder<VFX>& t) {
    t.Base<ICombatEffectVFX>();
    t.Field("hipVFX", &VFX::hipVFX);
}

} // namespace Corvane::RPG
