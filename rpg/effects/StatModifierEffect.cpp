/*
 * Puts one pooled stat modifier on a target while the effect is attached and gives it back to the
 * pool afterwards. Data creates the effect, and Init then hands it the modifier and sets its tag.
 * OnAttached adds the modifier to the target and OnDetached takes it off. Detaching, discarding
 * and destruction all end in ReleaseModifier, which does nothing once the modifier is gone, so
 * they may follow one another.
 */
#include "rpg/effects/StatModifierEffect.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "rpg/effects/CombatEffectDescription.h"
#include "rpg/effects/ICombatEffectTarget.h"
#include "rpg/effects/IStatModifiableTarget.h"
#include "rpg/stats/GlobalStatConfigSO.h"
#include "rpg/stats/StatSystemExtensions.h"

namespace Corvane::RPG {

namespace {

// Falls back to the stat's id when there is no stat config or the config has no row for the stat.
std::string AliasOf(StatType statType) {
    const GlobalStatConfigSO* config = GlobalStatConfigSO::Instance();
    const StatDefinition* row = config != nullptr ? config->GetStatDefinition(statType) : nullptr;
    return row != nullptr ? row->aliasName() : StatSystemExtensions::ToId(statType);
}

} // namespace

StatModifierEffect::StatModifierEffect(float duration, CombatEffectTag sourceTypeTag,
                                       int32_t ownedCombatantID)
    : CombatEffect(duration, sourceTypeTag, ownedCombatantID) {}

StatModifierEffect::~StatModifierEffect() {
    // An effect made and never handed to the manager still owes its modifier to the pool.
    try {
        ReleaseModifier();
    } catch (const std::exception& error) {
        // A destructor is noexcept by default, so an exception leaving it would end the program;
        // it is logged instead.
        engine::Log::Exception(error);
    }
}

void StatModifierEffect::Init(std::shared_ptr<StatModifier> statModifier) {
    // Passing the modifier already held must not release it, or the effect would go on using one
    // that the pool has back.
    if (_statModifier != statModifier) {
        ReleaseModifier();
    }
    _statModifier = std::move(statModifier);
    // A missing modifier counts as Negative, and so does a value of exactly 0.
    const bool positive = _statModifier != nullptr && _statModifier->value() > 0.0f;
    _tags |= positive ? CombatEffectTag::Positive : CombatEffectTag::Negative;
}

// OnAttached and OnDetached rely on this same cast; on a target that fails it they add and remove
// nothing.
bool StatModifierEffect::ValidateTarget(ICombatEffectTarget& target) const {
    return dynamic_cast<IStatModifiableTarget*>(&target) != nullptr;
}

void StatModifierEffect::OnAttached() {
    if (auto* target = dynamic_cast<IStatModifiableTarget*>(_target); target != nullptr && _statModifier) {
        target->AddStatModifier(_statModifier);
    }
}

void StatModifierEffect::OnDetached() {
    if (auto* target = dynamic_cast<IStatModifiableTarget*>(_target); target != nullptr && _statModifier) {
        // Taken off the target before it is released: a modifier back in the pool can be handed
        // out again with other values while this target still counts it.
        target->RemoveStatModifier(_statModifier);
    }
    ReleaseModifier();
}

void StatModifierEffect::ReleaseModifier() {
    if (!_statModifier) {
        return;
    }
    // Moved out of the member before the pool is called, so the effect no longer holds it even if
    // Release throws, and a later call cannot give it back twice.
    const std::shared_ptr<StatModifier> modifier = std::move(_statModifier);
    _statModifier.reset();
    StatModifier::Release(modifier);
}

std::string StatModifierEffect::Describe(const StatModifier& modifier, float duration,
                                         const std::optional<std::string>& customFormat) {
    // The order of these arguments fixes the placeholder numbers, so a new one belongs at the end;
    // otherwise existing formats would show the wrong values.
    return CombatEffectDescription::Describe(
        customFormat, "CombatEffectDesc_StatModifier", "{0}",
        {modifier.description(), modifier.shortDescription(), duration, AliasOf(modifier.statType())});
}

// Data

std::shared_ptr<CombatEffect> StatModifierEffect::Data::GetEffect(CombatEffectTag sourceTypeTag,
                                                                  int32_t ownedCombatantID,
                                                                  const EntityStats*) const {
    // The effect has to exist first, because creating the modifier takes its address.
    auto effect = std::make_shared<StatModifierEffect>(duration, sourceTypeTag, ownedCombatantID);
    effect->Init(StatModifier::Create(statModifier.statType(), statModifier.modifierType(),
                                      statModifier.value(), effect.get()));
    return effect;
}

std::string StatModifierEffect::Data::GetEffectDesc(const std::optional<std::string>& customFormat) const {
    return Describe(statModifier, duration, customFormat);
}

// All six entries are built on each call, both descriptions included, whichever key is asked for.
engine::Boxed StatModifierEffect::Data::GetParamValue(std::string_view key) {
    return Find(key, {{"statType", statModifier.statType()},
                      {"modifierType", statModifier.modifierType()},
                      {"value", statModifier.value()},
                      {"description", statModifier.description()},
                      {"shortDescription", statModifier.shortDescription()},
                      {"duration", duration}});
}

void StatModifierEffect::Data::Reflect(engine::TypeBuilder<Data>& t) {
    t.Base<ICombatEffectData>();
    t.Field("statModifier", &Data::statModifier);
    t.Field("duration", &Data::duration);
}

} // namespace Corvane::RPG
