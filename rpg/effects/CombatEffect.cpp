/*
 * Keeps an effect's target, stacks and remaining time, and ends the effect through the manager
 * when the stacks run out. The static helpers probe the target for an ability by dynamic_cast,
 * which also yields null for a detached effect, so they may be called from OnDetached after the
 * target is gone.
 */
#include "rpg/effects/CombatEffect.h"

#include "engine/runtime/Time.h"
#include "rpg/effects/CombatEffectManager.h"
#include "rpg/effects/ICombatEffectTarget.h"
#include "rpg/effects/IControlModifiableTarget.h"
#include "rpg/effects/IDamageableTarget.h"
#include "rpg/effects/IHealableTarget.h"

#include <algorithm>

namespace Corvane::RPG {

CombatEffect::CombatEffect(float duration, CombatEffectTag sourceTypeTag, int32_t ownedCombatantID)
    : _ownedCombatantID(ownedCombatantID), _duration(duration), _time(duration) {
    _tags |= sourceTypeTag;
}

void CombatEffect::Stack(CombatEffect& other) {
    // With a limit of 5, stacks of 4 and 3 give 5; the surplus is lost.
    _stackCount = std::min(_stackLimit, _stackCount + other._stackCount);
    _time = _duration;
}

bool CombatEffect::ValidateTarget(ICombatEffectTarget&) const {
    return true;
}
bool CombatEffect::CanTakeEffect(const CombatEffect&) const {
    return true;
}

void CombatEffect::Attach(ICombatEffectTarget& target) {
    SetTarget(&target);
    OnAttached();
}

void CombatEffect::Detach() {
    OnDetached();
    SetTarget(nullptr);
}

void CombatEffect::SetTarget(ICombatEffectTarget* target) {
    _target = target;
    // A target need not be an engine object; only one that is gets a Ref, through which its
    // destruction can be noticed.
    const auto* object = dynamic_cast<engine::Object*>(target);
    _targetIsObject = object != nullptr;
    _targetObject = engine::Ref<engine::Object>(const_cast<engine::Object*>(object));
}

void CombatEffect::DurationUpdate() {
    // A tick may have ended the target (and with it this effect) already.
    if (_target == nullptr) {
        return;
    }
    _time -= engine::Time::deltaTime();
    if (_time > 0.0f) {
        return;
    }
    // The overshoot is dropped: with a duration of 2 and 0.01 left, a frame of 0.03 restarts at 2,
    // not 1.98.
    _time = _duration;
    _stackCount -= stackPerUse();
    if (_stackCount <= 0) {
        if (CombatEffectManager* manager = CombatEffectManager::Instance()) {
            // The manager gives up its references during removal, so this one keeps the effect
            // alive until the call returns.
            const std::shared_ptr<CombatEffect> self = shared_from_this();
            manager->RemoveEffect(_target, self.get());
        }
    }
}

void CombatEffect::UpdateControl(CombatEffect& effect, std::span<const ControlLockType> types, int count) {
    for (ControlLockType type : types) {
        UpdateControl(effect, type, count);
    }
}

void CombatEffect::UpdateControl(CombatEffect& effect, ControlLockType type, int count) {
    if (auto* target = dynamic_cast<IControlModifiableTarget*>(effect._target)) {
        target->ModifyControl(type, count);
    }
}

void CombatEffect::DamageTarget(CombatEffect& effect, float flat, float percent) {
    if (auto* target = dynamic_cast<IDamageableTarget*>(effect._target)) {
        target->DamageTarget(flat, percent);
    }
}

void CombatEffect::HealTarget(CombatEffect& effect, float flat, float percent) {
    if (auto* target = dynamic_cast<IHealableTarget*>(effect._target)) {
        target->HealTarget(flat, percent);
    }
}

} // namespace Corvane::RPG
