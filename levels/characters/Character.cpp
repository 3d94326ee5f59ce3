/*
 * Takes a combatant from building its stats to its death. Awake takes up the asset, Initialize
 * builds the stat table and then the health range from it, and Start shows the shield and begins
 * to follow the Defense stat. TakeDamage reads the stats of both sides and may call back into the
 * attacker's TakeDamage or Heal before this character's own health falls. m_OwnsScaledStats, set
 * in Initialize, decides how the table and health range are made and whether OnDestroy releases
 * the table.
 */
#include "levels/characters/Character.h"

#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/runner/RunnerContent.h"
#include "rpg/attack/AttackEffects.h"
#include "rpg/attack/MeleeAttackStrategy.h"
#include "rpg/damage/HitAttack.h"
#include "rpg/damage/NumericConversion.h"
#include "services/audio/SFX.h"
#include "services/audio/SoundManager.h"
#include "services/haptics/HapticManager.h"

#include <algorithm>
#include <cmath>
#include <string>

using Corvane::RPG::DamageReceivedEventData;
using Corvane::RPG::Entity;
using Corvane::RPG::EntitySO;
using Corvane::RPG::EntityStats;
using Corvane::RPG::HitAttack;
using Corvane::RPG::IAttackable;
using Corvane::RPG::NumericConversion;
using Corvane::RPG::StatType;

namespace {

const std::string k_MovingSpeed = "MovingSpeed";
const std::string k_Hurt = "Hurt";
// The Defense that halves a hit: 100 * 100 / (100 + 100) = 50.
constexpr float k_DefenseScale = 100.0f;

// Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. A value of 0.5 or less becomes
// 0, so a tiny hit or heal can vanish.
float RoundDamage(float value) {
    return static_cast<float>(NumericConversion::RoundHalfEvenSaturated(value));
}

} // namespace

// The first test keeps a drawn 0 from winning for a chance of 0, and leaves the random sequence
// untouched for stats a character lacks.
bool Character::Roll(float chance) {
    return chance > 0.0f && chance >= engine::Random::value();
}

bool Character::isMelee() const {
    return GetEntityComponent<Corvane::RPG::MeleeAttackStrategy>() != nullptr;
}

// Judged by the scene object's layer; the isPlayer field plays no part.
bool Character::IsLocalPlayer() const {
    return sceneObject().layer() == RunnerContent::k_HeroLayer;
}

// Without a loaded storage the result is 0, which Initialize takes as "no scaling".
int32_t Character::Difficulty() const {
    const ZR_ChapterStorage* storage = ZR_ChapterStorage::Loaded();
    return storage != nullptr ? storage->GetSelectedDifficulty() : 0;
}

// Without an asset it returns before any stats or health are made, which is why Start checks
// m_EntityStats.
void Character::Initialize() {
    EntitySO* asset = entitySO();
    if (asset == nullptr) return;
    const bool enemy = sceneObject().layer() == engine::Layers::NameToLayer(enemyLayerName);
    const int32_t difficulty = enemy ? Difficulty() : 0;
    // A static-stats asset hands every entity one shared table: scaling that would compound with every
    // enemy made and carry into later levels, so a scaled enemy gets a table of its own.
    m_OwnsScaledStats = difficulty > 0 && asset->isStaticStats();
    if (m_OwnsScaledStats) {
        const auto contributors = asset->CollectStatContributors();
        m_EntityStats = EntityStats::Create(EntityStats::Contributors(contributors));
    } else {
        m_EntityStats = EntitySO::CreateEntityStats(*asset, false);
    }
    // Runs for either kind of table, so a scaled enemy can still have m_OwnsScaledStats false. At
    // difficulty 2 a base of 10 becomes 10 * 3 * 3 = 90.
    if (difficulty > 0) {
        for (const auto& [type, stat] : m_EntityStats->runtimeStats()) {
            float base = stat->baseValue();
            for (int32_t i = 0; i < difficulty; ++i)
                base *= k_EnemyScalePerDifficulty;
            stat->baseValue(base);
        }
    }
    SubscribeMaxHealth();
    // Must be read after the scaling: a base MaxHealth of 100 at difficulty 1 then gives a range
    // of 0 to 300, not 0 to 100.
    const float maxHealth = GetStatValue(StatType::MaxHealth, 0.0f);
    // An enemy with its own table also gets its own range, built here without going through the
    // asset.
    m_Health.Initialize(m_OwnsScaledStats ? std::make_shared<RangeFloatValue>(0.0f, maxHealth)
                                          : EntitySO::CreateMaxHealthRange(*asset, maxHealth, false));
    NotifySpawnedEvent();
}

void Character::TakeDamage(const IAttackable& damageSource) {
    // Keeps a second hit on a dead target from repeating the kill heal, Die and the death sound.
    if (IsDead()) return;
    // A dodge ends the hit before any value of the source is read or rolled; only the dodge event
    // is raised.
    if (Roll(GetStatValue(StatType::DodgeChance, 0.0f))) {
        NotifyDamageDodgedEvent(damageSource);
        return;
    }
    // The critical roll below is drawn even when this one wins, so the event can carry both flags
    // while the damage is simply MaxHealth.
    const bool instantKill = Roll(damageSource.GetInstantKillChance());
    const float critChance = damageSource.GetCriticalHitChance();
    const float critMultiplier = damageSource.GetCriticalDamageMultiplier();
    const float attackDamage = damageSource.GetAttackDamage();
    const bool crit = Roll(critChance);

    float damage = instantKill ? GetMaxHealth() : (crit ? critMultiplier * attackDamage : attackDamage);
    if (!instantKill) {
        const float reduction = GetStatValue(StatType::DamageReductionPercentage, 0.0f);
        // With damage 20 and reduction 0.25 this leaves 15. With damage 3 and reduction 0.1 the
        // share is only 0.3, so a full point goes and 2 is left. The outer max stops a hit below 1
        // point from turning negative.
        if (reduction > 0.0f) damage = std::max(damage - std::max(damage * reduction, 1.0f), 0.0f);
        const float defense = GetStatValue(StatType::Defense, 0.0f);
        // Damage 15 against Defense 50 becomes 15 * 100 / 150 = 10. The guard leaves damage
        // unchanged for a Defense of 0 or less and keeps the divisor above 0.
        if (defense > 0.0f) damage = damage * k_DefenseScale / (defense + k_DefenseScale);
    }
    // A negative hit would heal the target.
    const float applied = RoundDamage(std::max(damage, 0.0f));

    DamageReceivedEventData data{applied, instantKill, crit, false};
    Entity* attacker = damageSource.GetAttackSource();
    if (Roll(GetStatValue(StatType::DamageReflectionChance, 0.0f))) {
        // Marks the won roll itself, so the event carries it even when there is no attacker to hit
        // back or the reflected amount is 0.
        data.isReflectDamage = true;
        // Taken from the rounded damage but passed on unrounded. A Character on the receiving end
        // runs this whole method again, with its own dodge, reduction, Defense and rounding; the
        // null source ends the chain there.
        const float reflected = applied * GetStatValue(StatType::DamageReflectionPercentage, 0.0f);
        if (attacker != nullptr && reflected > 0.0f)
            attacker->TakeDamage(HitAttack(reflected, 0.0f, 2.0f, 0.0f, nullptr));
    }
    // No attacker gives 0, so each later test of lifeSteal > 0 also proves that attacker is not
    // null.
    const float lifeSteal =
        attacker != nullptr ? attacker->GetStatValue(StatType::LifeStealPercentage, 0.0f) : 0.0f;
    if (lifeSteal > 0.0f) {
        // Damage 10 with life steal 0.25 gives 2.5, rounded to 2. A heal that rounds to 0 plays no
        // sound.
        const float heal = RoundDamage(applied * lifeSteal);
        if (heal > 0.0f) {
            if (auto* sounds = Corvane::Template::SoundManager::Instance()) {
                sounds->PlaySFX(engine::EnumKey(SFX::Healing), 1.0f);
            }
            attacker->Heal(heal);
        }
    }
    // Lowered before the event is raised, so listeners read the health left after this hit.
    m_Health.currentHealth(m_Health.currentHealth() - applied);
    NotifyDamageTakenEvent(damageSource, data);

    if (m_Health.currentHealth() <= 0.0f) {
        // The killing blow heals the attacker once more, from its attack damage (no sound).
        if (lifeSteal > 0.0f) {
            // Uses the attacker's stat, not this hit's damage, so a critical hit or instant kill
            // does not enlarge the heal.
            const float heal = RoundDamage(lifeSteal * attacker->GetStatValue(StatType::AttackDamage, 0.0f));
            if (heal > 0.0f) attacker->Heal(heal);
        }
        Die();
        Corvane::RPG::AttackEffects::PlaySound(dieSound);
        if (HapticManager* haptics = HapticManager::Instance())
            haptics->PlayFlashHaptic(HapticTypes::MediumImpact);
    } else if (engine::Animator* model = animator()) {
        model->Play(k_Hurt, 0, 0.0f);
    }
}

void Character::MoveTo(const engine::Vector3& position) {
    engine::Animator* model = animator();
    const float speed = GetStatValue(StatType::MovementSpeed, 0.0f);
    // Written as a negated comparison so that NaN is caught here too; isfinite adds infinity.
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        // A speed-based move at no speed never ends, and the fight waits for "MovingSpeed" 0.
        engine::Log::Warning("Character '" + name() +
                             "' has no MovementSpeed above 0: placed at its target at once");
        transform().position(position);
        if (model != nullptr) model->SetFloat(k_MovingSpeed, 0.0f);
        return;
    }
    if (model != nullptr) model->SetFloat(k_MovingSpeed, 1.0f);
    // The tween can outlive the character, so the callback holds a Ref and does nothing once the
    // character is gone.
    const engine::Ref<Character> self(this);
    // SetSpeedBased turns the third argument from a duration into units per second: 10 units at
    // speed 5 take 2 seconds.
    engine::DOMove(transform(), position, speed)
        ->SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            if (engine::Animator* arrived = self->animator()) arrived->SetFloat(k_MovingSpeed, 0.0f);
        });
}

// At a Defense of 0 or less only the shield is switched off; the text keeps its last value.
void Character::UpdateDefenseUI(float defense) {
    engine::SceneObject* shield = shieldImg.get();
    if (defense > 0.0f) {
        if (shield != nullptr) shield->SetActive(true);
        if (engine::RichText* text = defenseText.get()) {
            text->text(std::to_string(NumericConversion::RoundHalfEvenSaturated(defense)));
        }
    } else if (shield != nullptr) {
        shield->SetActive(false);
    }
}

void Character::OnDefenseChanged(Tessarine::Events::ValueDataChanged<float> change) {
    UpdateDefenseUI(change.newValue());
}

// Unfollows first, so calling it twice still leaves one subscription. The followed stat is kept in
// its own pointer, so the handler is later removed from the same object it was added to.
void Character::FollowDefense() {
    UnfollowDefense();
    m_FollowedDefense = GetStat(StatType::Defense);
    if (m_FollowedDefense) m_FollowedDefense->onValueChanged.Add(this, &Character::OnDefenseChanged);
}

void Character::UnfollowDefense() {
    if (m_FollowedDefense) m_FollowedDefense->onValueChanged.Remove(this, &Character::OnDefenseChanged);
    m_FollowedDefense.reset();
}

void Character::Awake() {
    // An asset that is already set wins over the one named by content.
    if (entitySO() == nullptr && m_EntitySOAsset) entitySO(m_EntitySOAsset.get());
    Entity::Awake();
}

void Character::Start() {
    Entity::Start();
    if (!m_EntityStats) return;
    // Drawn once by hand because the handler hears only later changes.
    UpdateDefenseUI(GetStatValue(StatType::Defense, 0.0f));
    FollowDefense();
}

void Character::OnDestroy() {
    // Done before the base tears the entity down, while the followed stat is still held.
    UnfollowDefense();
    // Holds a reference across the base call, so the table can still be released afterwards
    // whatever the base does to m_EntityStats.
    const std::shared_ptr<EntityStats> own = m_OwnsScaledStats ? m_EntityStats : nullptr;
    Entity::OnDestroy();
    // The base keeps a static asset's table (it is the shared one); this one is the enemy's own.
    if (own) EntityStats::Release(own, true, false);
    m_OwnsScaledStats = false;
}

void Character::Reflect(engine::TypeBuilder<Character>& t) {
    // The base given here is engine::Behaviour, so inherited entity fields such as m_Health are
    // listed below by hand.
    t.Base<engine::Behaviour>();
    // Registered under a name that differs from the member's; renaming the member must not change
    // the string.
    t.Field("m_EntitySO", &Character::m_EntitySOAsset).Private();
    t.Field("m_ModelRoot", &Character::m_ModelRoot).Protected();
    t.Field("m_Health", &Character::m_Health).Protected();
    // The fighter's parts (attack controller, attack strategy): content lists them, the entity wakes them.
    t.Field("m_EntityComponents", &Character::m_EntityComponents).Protected();
    t.Field("isPlayer", &Character::isPlayer);
    t.Field("dieSound", &Character::dieSound);
    t.Field("shieldImg", &Character::shieldImg);
    t.Field("defenseText", &Character::defenseText);
    t.Field("enemyLayerName", &Character::enemyLayerName);
}
