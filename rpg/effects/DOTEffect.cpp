/*
 * Damage over time. Data holds the settings and builds an effect whose damage numbers are worked
 * out once, at creation; the effect then hurts its target each time its step timer runs out.
 * OnAttached borrows the default visual through the manager, UpdateEffect runs the timer and
 * scales the damage by the stack count, and OnDetached hands the visual back. Absorbing another
 * effect of this class can raise the damage numbers but not lower them.
 */
#include "rpg/effects/DOTEffect.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "rpg/effects/CombatEffectDescription.h"
#include "rpg/effects/CombatEffectManager.h"
#include "rpg/effects/ICombatEffectTarget.h"
#include "rpg/effects/IDamageableTarget.h"
#include "rpg/stats/EntityStats.h"

#include <algorithm>

namespace Corvane::RPG {

DOTEffect::DOTEffect(int32_t maxStack, float flatDmg, float hpMaxPercentDmg, float timeStep, float duration,
                     CombatEffectTag sourceTypeTag, int32_t ownedCombatantID)
    : CombatEffect(duration, sourceTypeTag, ownedCombatantID), _flatDmg(flatDmg),
      _hpMaxPercentDmg(hpMaxPercentDmg), _timeStep(timeStep) {
    _stackLimit = maxStack;
    // Or-ed in, so bits already set in _tags are kept.
    _tags |= CombatEffectTag::Negative;
}

void DOTEffect::Stack(CombatEffect& other) {
    CombatEffect::Stack(other);
    if (const auto* same = dynamic_cast<const DOTEffect*>(&other)) {
        _flatDmg = std::max(_flatDmg, same->_flatDmg);
        _hpMaxPercentDmg = std::max(_hpMaxPercentDmg, same->_hpMaxPercentDmg);
    }
}

bool DOTEffect::ValidateTarget(ICombatEffectTarget& target) const {
    return dynamic_cast<IDamageableTarget*>(&target) != nullptr;
}

// The timer restarts at a full step and drops any overshoot, so one update deals at most one tick.
// The tick comes before DurationUpdate, so a step due in this frame still lands.
void DOTEffect::UpdateEffect() {
    _stepTime -= engine::Time::deltaTime();
    if (_stepTime <= 0.0f) {
        _stepTime = _timeStep;
        const auto stacks = static_cast<float>(_stackCount);
        DamageTarget(*this, _flatDmg * stacks, _hpMaxPercentDmg * stacks);
    }
    DurationUpdate();
}

void DOTEffect::OnAttached() {
    CombatEffectManager* manager = CombatEffectManager::Instance();
    // Stays null without a manager or a matching visual; the effect then deals its damage unseen.
    _vfx = manager != nullptr ? manager->GetDefaultVFX<VFX>(*this) : nullptr;
    if (_vfx != nullptr && _target != nullptr) {
        _hipVFX.Take(_vfx->hipVFX.get(), *_target, VFXAnchor::Hip, true);
    }
}

void DOTEffect::OnDetached() {
    _hipVFX.Return();
    _vfx = nullptr;
}

// Data

std::shared_ptr<CombatEffect> DOTEffect::Data::GetEffect(CombatEffectTag sourceTypeTag,
                                                         int32_t ownedCombatantID,
                                                         const EntityStats* ownerStat) const {
    // Attack is read once, so later changes to the owner's stats do not reach this effect. Without
    // stats only baseDmg counts. With baseDmg 5, attack 40 and atkPercent 0.5, flat is 25 per
    // stack.
    const float attack = ownerStat != nullptr ? ownerStat->GetStatValue(StatType::AttackDamage, 0.0f) : 0.0f;
    const float flat = baseDmg + attack * atkPercent;
    return std::make_shared<DOTEffect>(maxStack, flat, tarHpMaxPercent, timeStep, duration, sourceTypeTag,
                                       ownedCombatantID);
}

std::string DOTEffect::Data::GetEffectDesc(const std::optional<std::string>& customFormat) const {
    return CombatEffectDescription::Describe(
        customFormat, "CombatEffectDesc_DOT", "",
        {maxStack, baseDmg, atkPercent, tarHpMaxPercent, timeStep, duration});
}

engine::Boxed DOTEffect::Data::GetParamValue(std::string_view key) {
    return Find(key, {{"maxStack", maxStack},
                      {"baseDmg", baseDmg},
                      {"atkPercent", atkPercent},
                      {"tarHpMaxPercent", tarHpMaxPercent},
                      {"timeStep", timeStep},
                      {"duration", duration}});
}

void DOTEffect::Data::Reflect(engine::TypeBuilder<Data>& t) {
    t.Base<ICombatEffectData>();
    t.Field("maxStack", &Data::maxStack);
    t.Field("baseDmg", &Data::baseDmg);
    t.Field("atkPercent", &Data::atkPercent);
    t.Field("tarHpMaxPercent", &Data::tarHpMaxPercent);
    t.Field("timeStep", &Data::timeStep);
    t.Field("duration", &Data::duration);
}

void DOTEffect::VFX::Reflect(engine::TypeBuilder<VFX>& t) {
    t.Base<ICombatEffectVFX>();
    t.Field("hipVFX", &VFX::hipVFX);
}

} // namespace Corvane::RPG
