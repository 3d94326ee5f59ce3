/*
 * Holds a set of control locks on the target, with an optional visual at its head, from attach to
 * detach. Attaching passes +1 for the locks and detaching passes -1, so the two calls must stay
 * paired and name the same STUN_CONTROL_LOCKS. Data makes the effect from its authored duration,
 * and the visual's template comes from the manager's default VFX.
 */
#include "rpg/effects/StunEffect.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "rpg/effects/CombatEffectDescription.h"
#include "rpg/effects/CombatEffectManager.h"
#include "rpg/effects/ICombatEffectTarget.h"
#include "rpg/effects/IControlModifiableTarget.h"

namespace Corvane::RPG {

StunEffect::StunEffect(float duration, CombatEffectTag sourceTypeTag, int32_t ownedCombatantID)
    : CombatEffect(duration, sourceTypeTag, ownedCombatantID) {
    // Or-ed in, so tags already set by the base class stay.
    _tags |= CombatEffectTag::Negative;
}

bool StunEffect::ValidateTarget(ICombatEffectTarget& target) const {
    return dynamic_cast<IControlModifiableTarget*>(&target) != nullptr;
}

void StunEffect::OnAttached() {
    // The locks come before the visual and do not depend on it: without a manager, a default VFX
    // or a usable pool the target is still stunned, only without the visual.
    UpdateControl(*this, STUN_CONTROL_LOCKS, 1);
    CombatEffectManager* manager = CombatEffectManager::Instance();
    _vfx = manager != nullptr ? manager->GetDefaultVFX<VFX>(*this) : nullptr;
    if (_vfx != nullptr && _target != nullptr) {
        _headVFX.Take(_vfx->headVFX.get(), *_target, VFXAnchor::Head, true);
    }
}

void StunEffect::OnDetached() {
    UpdateControl(*this, STUN_CONTROL_LOCKS, -1);
    // Needs no check: when Take got no copy, Return has nothing to give back.
    _headVFX.Return();
    _vfx = nullptr;
}

// Data

std::shared_ptr<CombatEffect> StunEffect::Data::GetEffect(CombatEffectTag sourceTypeTag,
                                                          int32_t ownedCombatantID,
                                                          const EntityStats*) const {
    return std::make_shared<StunEffect>(duration, sourceTypeTag, ownedCombatantID);
}

std::string StunEffect::Data::GetEffectDesc(const std::optional<std::string>& customFormat) const {
    return CombatEffectDescription::Describe(customFormat, "CombatEffectDesc_Stun", "", {duration});
}

engine::Boxed StunEffect::Data::GetParamValue(std::string_view key) {
    return Find(key, {{"duration", duration}});
}

void StunEffect::Data::Reflect(engine::TypeBuilder<Data>& t) {
    t.Base<ICombatEffectData>();
    t.Field("duration", &Data::duration);
}

void StunEffect::VFX::Reflect(engine::TypeBuilder<VFX>& t) {
    t.Base<ICombatEffectVFX>();
    t.Field("headVFX", &VFX::headVFX);
}

} // namespace Corvane::RPG
