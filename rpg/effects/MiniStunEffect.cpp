/*
 * Repeated short stuns over the life of one effect. Each step may start a stun, which adds an
 * entry to _stunTimes and takes one set of control locks; RunStuns counts the entries down and
 * gives a set back as each ends. The number of entries therefore equals the sets of locks held,
 * and OnDetached relies on this to release whatever is left.
 */
#include "rpg/effects/MiniStunEffect.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "rpg/effects/CombatEffectDescription.h"
#include "rpg/effects/CombatEffectManager.h"
#include "rpg/effects/ICombatEffectTarget.h"
#include "rpg/effects/IControlModifiableTarget.h"

namespace Corvane::RPG {

MiniStunEffect::MiniStunEffect(float duration, float stunDuration, float timeStep,
                               CombatEffectTag sourceTypeTag, int32_t ownedCombatantID)
    : CombatEffect(duration, sourceTypeTag, ownedCombatantID), _stunDuration(stunDuration),
      _timeStep(timeStep) {
    _tags |= CombatEffectTag::Negative;
}

bool MiniStunEffect::ValidateTarget(ICombatEffectTarget& target) const {
    return dynamic_cast<IControlModifiableTarget*>(&target) != nullptr;
}

void MiniStunEffect::UpdateEffect() {
    const float deltaTime = engine::Time::deltaTime();
    _stepTime -= deltaTime;
    if (_stepTime <= 0.0f) {
        _stepTime = _timeStep;
        // On the last stack a step starts no stun once _time is below _stunDuration, though the
        // step timer has already been reset. With _stunDuration 0.5, _time 0.3 and one stack used
        // at a time, a count of 1 skips the stun and a count of 2 starts it.
        const bool lastStack = _stackCount - stackPerUse() <= 0;
        if (!(_time < _stunDuration && lastStack)) {
            StartStun();
        }
    }
    // Runs after StartStun, so a new stun already loses this frame's time.
    RunStuns(deltaTime);
    DurationUpdate();
}

// Stuns may overlap: each keeps its own timer and lock, so one ending does not free a target
// another still holds.
void MiniStunEffect::StartStun() {
    _stunTimes.push_back(_stunDuration);
    _headVFX.Restart();
    UpdateControl(*this, STUN_CONTROL_LOCKS, 1);
}

void MiniStunEffect::RunStuns(float deltaTime) {
    for (std::size_t i = 0; i < _stunTimes.size();) {
        // Tested before the subtraction, so a stun is released one call after its time reaches
        // zero: 0.25 with frames of 0.1 goes 0.15, 0.05, -0.05 and ends on the fourth call.
        if (_stunTimes[i] <= 0.0f) {
            _stunTimes.erase(_stunTimes.begin() + static_cast<std::ptrdiff_t>(i));
            UpdateControl(*this, STUN_CONTROL_LOCKS, -1);
            // The next entry has moved into slot i, so i must not advance.
            continue;
        }
        _stunTimes[i] -= deltaTime;
        ++i;
    }
}

void MiniStunEffect::OnAttached() {
    CombatEffectManager* manager = CombatEffectManager::Instance();
    _vfx = manager != nullptr ? manager->GetDefaultVFX<VFX>(*this) : nullptr;
    if (_vfx != nullptr && _target != nullptr) {
        _headVFX.Take(_vfx->headVFX.get(), *_target, VFXAnchor::Head, false);
    }
}

void MiniStunEffect::OnDetached() {
    // Three running stuns give back three locks at once; without this the target would stay locked
    // after the effect is gone. Clearing the list keeps them from being returned twice.
    if (!_stunTimes.empty()) {
        UpdateControl(*this, STUN_CONTROL_LOCKS, -static_cast<int>(_stunTimes.size()));
        _stunTimes.clear();
    }
    _headVFX.Return();
    _vfx = nullptr;
}

// Data

std::shared_ptr<CombatEffect> MiniStunEffect::Data::GetEffect(CombatEffectTag sourceTypeTag,
                                                              int32_t ownedCombatantID,
                                                              const EntityStats*) const {
    return std::make_shared<MiniStunEffect>(duration, stunDuration, timeStep, sourceTypeTag,
                                            ownedCombatantID);
}

std::string MiniStunEffect::Data::GetEffectDesc(const std::optional<std::string>& customFormat) const {
    return CombatEffectDescription::Describe(customFormat, "CombatEffectDesc_MiniStun", "",
                                             {stunDuration, timeStep, duration});
}

engine::Boxed MiniStunEffect::Data::GetParamValue(std::string_view key) {
    return Find(key, {{"stunDuration", stunDuration}, {"timeStep", timeStep}, {"duration", duration}});
}

void MiniStunEffect::Data::Reflect(engine::TypeBuilder<Data>& t) {
    t.Base<ICombatEffectData>();
    t.Field("stunDuration", &Data::stunDuration);
    t.Field("timeStep", &Data::timeStep);
    t.Field("duration", &Data::duration);
}

void MiniStunEffect::VFX::Reflect(engine::TypeBuilder<VFX>& t) {
    t.Base<ICombatEffectVFX>();
    t.Field("headVFX", &VFX::headVFX);
}

} // namespace Corvane::RPG
