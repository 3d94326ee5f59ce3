/*
 * Puts a stat modifier on a target and takes it off again as a condition changes. Data::GetEffect
 * makes the effect and hands it a modifier through Init, UpdateEffect then switches that modifier
 * on and off, and OnDetached removes it for good. isActive records whether the modifier is on the
 * target now, and _statModifier is non-null only while the effect still has one to give back.
 */
#include "levels/characters/ConditionalStatModifierEffect.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "rpg/effects/IStatModifiableTarget.h"
#include "rpg/effects/StatModifierEffect.h"
#include "rpg/entities/Entity.h"

using Corvane::RPG::CombatEffectTag;
using Corvane::RPG::ICombatEffectTarget;
using Corvane::RPG::IStatModifiableTarget;
using Corvane::RPG::StatModifier;

ConditionalStatModifierEffect::ConditionalStatModifierEffect(
    std::shared_ptr<Corvane::RPG::ITargetCondition> condition, float duration, CombatEffectTag sourceTypeTag,
    int32_t ownedCombatantID)
    : CombatEffect(duration, sourceTypeTag, ownedCombatantID), _condition(std::move(condition)) {}

ConditionalStatModifierEffect::~ConditionalStatModifierEffect() {
    // An effect made and never handed to the manager still owes its modifier to the pool.
    try {
        // An exception that left a destructor would end the program, so it is logged instead.
        ReleaseModifier();
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

void ConditionalStatModifierEffect::Init(std::shared_ptr<StatModifier> statModifier) {
    // The check matters when the same modifier is passed again: releasing it would return it to
    // the pool while the effect still uses it.
    if (_statModifier != statModifier) ReleaseModifier();
    _statModifier = std::move(statModifier);
    // A missing modifier counts as Negative, like a value of 0 or below.
    const bool positive = _statModifier != nullptr && _statModifier->value() > 0.0f;
    _tags |= positive ? CombatEffectTag::Positive : CombatEffectTag::Negative;
    isActive = false;
}

bool ConditionalStatModifierEffect::ValidateTarget(ICombatEffectTarget& target) const {
    return dynamic_cast<IStatModifiableTarget*>(&target) != nullptr;
}

void ConditionalStatModifierEffect::UpdateEffect() {
    auto* target = dynamic_cast<IStatModifiableTarget*>(_target);
    if (target != nullptr && _statModifier) {
        // No condition never passes.
        const bool pass = _condition != nullptr && _condition->IsPass(*_target);
        // Acting only when isActive and pass differ adds the modifier once per passing spell,
        // however many updates that spell lasts.
        if (isActive && !pass) {
            target->RemoveStatModifier(_statModifier);
            isActive = false;
        } else if (!isActive && pass) {
            target->AddStatModifier(_statModifier);
            isActive = true;
        }
    }
    // Outside the block above, so the duration is handled whether or not the modifier is on the
    // target.
    DurationUpdate();
}

void ConditionalStatModifierEffect::OnDetached() {
    auto* target = dynamic_cast<IStatModifiableTarget*>(_target);
    // Must come before the release, or the target would keep a modifier that the pool may hand to
    // another effect.
    if (isActive && target != nullptr && _statModifier) target->RemoveStatModifier(_statModifier);
    isActive = false;
    ReleaseModifier();
}

void ConditionalStatModifierEffect::ReleaseModifier() {
    if (!_statModifier) return;
    // The member is emptied before the release, so a later call, such as the destructor's after a
    // detach, finds nothing and the modifier goes back once.
    const std::shared_ptr<StatModifier> modifier = std::move(_statModifier);
    _statModifier.reset();
    StatModifier::Release(modifier);
}

std::shared_ptr<Corvane::RPG::CombatEffect>
ConditionalStatModifierEffect::Data::GetEffect(CombatEffectTag sourceTypeTag, int32_t ownedCombatantID,
                                               const Corvane::RPG::EntityStats*) const {
    auto effect =
        std::make_shared<ConditionalStatModifierEffect>(condition, duration, sourceTypeTag, ownedCombatantID);
    // The effect is made first because its modifier is created with a pointer to it. That pointer
    // is raw, so the two do not keep each other alive.
    effect->Init(StatModifier::Create(statModifier.statType(), statModifier.modifierType(),
                                      statModifier.value(), effect.get()));
    return effect;
}

// Only the modifier and duration are described; the condition does not enter the text.
std::string
ConditionalStatModifierEffect::Data::GetEffectDesc(const std::optional<std::string>& customFormat) const {
    return Corvane::RPG::StatModifierEffect::Describe(statModifier, duration, customFormat);
}

void ConditionalStatModifierEffect::Data::Reflect(engine::TypeBuilder<Data>& t) {
    t.Base<Corvane::RPG::ICombatEffectData>();
    t.Field("statModifier", &Data::statModifier);
    t.Field("condition", &Data::condition);
    t.Field("duration", &Data::duration);
}

// The bounds are fractions, not percentages, and both are included: health 30 of 120 gives 0.25,
// which passes for 0 to 0.25. A target that is not an Entity fails.
bool ConditionalStatModifierEffect::HpPercenTarget::IsPass(ICombatEffectTarget& target) const {
    const auto* entity = dynamic_cast<const Corvane::RPG::Entity*>(&target);
    if (entity == nullptr) return false;
    const float ratio = entity->GetCurrentHealth() / entity->GetMaxHealth();
    return percentMin <= ratio && ratio <= percentMax;
}

void ConditionalStatModifierEffect::HpPercenTarget::Reflect(engine::TypeBuilder<HpPercenTarget>& t) {
    t.Base<Corvane::RPG::ITargetCondition>();
    t.Field("percentMin", &HpPercenTarget::percentMin);
    t.Field("percentMax", &HpPercenTarget::percentMax);
}
