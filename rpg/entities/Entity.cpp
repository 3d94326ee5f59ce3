/*
 * Carries a combatant from spawn to destruction. Awake builds the stat table and health when an
 * asset is set, then hands the entity to its components; OnDestroy takes effects, components and
 * table down in that order. A hit runs through TakeDamage, where dodge, kill, crit and reduction
 * settle the amount, and ends in Die once health reaches zero. The Notify methods raise the
 * entity's own event first and the static one second, and the spawn and death ones also keep the
 * active list. The stat table has to exist before health is set up or damage is dealt, since
 * GetStatValue throws without it.
 */
#include "rpg/entities/Entity.h"

#include "core/runtime/CommonRoutine.h"
#include "engine/runtime/Random.h"
#include "rpg/damage/HitAttack.h"
#include "rpg/damage/NumericConversion.h"
#include "rpg/effects/CombatEffectManager.h"

#include <algorithm>

namespace Corvane::RPG {

namespace {
// Drops the earliest entry only, so one death undoes one spawn: [A, B, A] without A becomes [B,
// A].
void EraseFirst(std::vector<Entity*>& list, Entity* entity) {
    const auto found = std::find(list.begin(), list.end(), entity);
    if (found != list.end()) {
        list.erase(found);
    }
}
void EraseAll(std::vector<Entity*>& list, Entity* entity) {
    list.erase(std::remove(list.begin(), list.end(), entity), list.end());
}
} // namespace

engine::Animator* Entity::animator() {
    if (!m_Animator && m_ModelRoot) {
        // Only a hit is remembered: while no animator is found, the next call searches again.
        m_Animator = m_ModelRoot->GetComponentInChildren<engine::Animator>();
    }
    return m_Animator.get();
}

void Entity::OnPhysicsStep() {
    // A hook must not add or remove components of this entity, since that changes the vector being
    // walked and invalidates the loop's iterators. The same holds for the other hook loops here.
    for (const auto& component : m_EntityComponents) {
        component->PhysicsTick();
    }
}

void Entity::OnFrame() {
    for (const auto& component : m_EntityComponents) {
        component->FrameTick();
    }
}

void Entity::OnLateFrame() {
    for (const auto& component : m_EntityComponents) {
        component->LateFrameTick();
    }
}

void Entity::Initialize() {
    EntitySO* asset = entitySO();
    if (asset == nullptr) {
        return;
    }
    m_EntityStats = EntitySO::CreateEntityStats(*asset, false);
    SubscribeMaxHealth();
    // The maximum is read from the table made just above, so the two steps cannot be swapped. With
    // static stats the range may be one that other entities of the asset already use.
    m_Health.Initialize(
        EntitySO::CreateMaxHealthRange(*asset, GetStatValue(StatType::MaxHealth, 0.0f), false));
    // Comes last so that spawn handlers find the stats and health ready.
    NotifySpawnedEvent();
}

void Entity::Initialize(EntitySO* asset) {
    // A null asset keeps the one already set, so the call then acts like Initialize without
    // arguments.
    if (asset != nullptr) {
        entitySO(asset);
    }
    Initialize();
}

std::string Entity::GetDebugTag() const {
    const EntitySO* asset = entitySO();
    return asset ? asset->GetDebugTag() : std::string();
}

bool Entity::IsSameTeam(const Entity* other) const {
    // A null entity is on no team, while an entity is on the same team as itself.
    return other != nullptr && other->sceneObject().layer() == sceneObject().layer();
}

engine::Bounds Entity::GetVisualBounds() const {
    const EntitySO* asset = entitySO();
    if (asset == nullptr) {
        return {};
    }
    const engine::Bounds local = asset->visualBounds();
    const engine::Transform& own = transform();
    engine::Bounds bounds;
    bounds.center(own.TransformVector(local.center()));
    // The extents are half sizes, turned into a full size for the transform and halved again.
    // Unrotated at scale 3, an extent of 1 becomes 2, then 6, then 3.
    bounds.extents(own.TransformVector(local.extents() * 2.0f) * 0.5f);
    return bounds;
}

std::shared_ptr<RuntimeStat> Entity::GetStat(StatType statType) const {
    return m_EntityStats ? m_EntityStats->GetStat(statType) : nullptr;
}

float Entity::GetStatValue(StatType statType, float defaultValue) const {
    // The getters for attack damage, crits and instant kills come through here, so an entity
    // without a table cannot serve as a damage source either. GetStat answers null in that case.
    if (!m_EntityStats) {
        throw engine::InvalidOperationError("The stats of entity '" + name() + "' were never made");
    }
    return m_EntityStats->GetStatValue(statType, defaultValue);
}

void Entity::AddModifier(const std::shared_ptr<StatModifier>& modifier) {
    // Needs a table, as do the three methods below; AddStatModifier and RemoveStatModifier test
    // for one first.
    m_EntityStats->AddModifier(modifier, true);
}
void Entity::AddModifiers(EntityStats::Modifiers modifiers) {
    m_EntityStats->AddModifiers(modifiers, true);
}
void Entity::RemoveModifier(const std::shared_ptr<StatModifier>& modifier) {
    m_EntityStats->RemoveModifier(modifier, true);
}
void Entity::RemoveModifiers(EntityStats::Modifiers modifiers) {
    m_EntityStats->RemoveModifiers(modifiers, true);
}
void Entity::AddStatModifier(const std::shared_ptr<StatModifier>& modifier) {
    if (m_EntityStats) {
        AddModifier(modifier);
    }
}
void Entity::RemoveStatModifier(const std::shared_ptr<StatModifier>& modifier) {
    if (m_EntityStats) {
        RemoveModifier(modifier);
    }
}
void Entity::RemoveAllModifiersFromSource(const void* source) {
    m_EntityStats->RemoveAllModifiersFromSource(source);
}

engine::Transform* Entity::GetVFXAnchor(VFXAnchor anchor) {
    if (engine::Animator* found = animator()) {
        // Once there is an animator its answer is final, even a null one; the fallbacks below
        // serve entities without an animator.
        return found->GetBoneTransform(VFXAnchorExtensions::ToHumanBodyBones(anchor));
    }
    if (m_ModelRoot) {
        return m_ModelRoot.get();
    }
    return &transform();
}

// Lifecycle

void Entity::Awake() {
    if (entitySO() != nullptr) {
        Initialize();
    }
    // With an asset set, the table exists by now and the hooks can read stats. The spawn events
    // have already gone out, so their handlers run before the components are given their entity.
    for (const auto& component : m_EntityComponents) {
        component->Initialize(*this);
        component->OnEntityCreated();
    }
    s_AllEntities.push_back(this);
}

void Entity::Start() {
    for (const auto& component : m_EntityComponents) {
        component->OnEntityStarted();
    }
}

void Entity::OnEnable() {
    for (const auto& component : m_EntityComponents) {
        component->OnEntityEnabled();
    }
}

void Entity::OnDisable() {
    for (const auto& component : m_EntityComponents) {
        component->OnEntityDisabled();
    }
}

void Entity::OnDestroy() {
    // Effects go first, while the table and the visuals' anchors still exist: each takes its modifiers
    // off and gives them and its visuals back to their pools.
    if (CombatEffectManager* manager = CombatEffectManager::Instance()) {
        manager->RemoveAllEffect(this);
    }
    // Runs before the table is dropped, so components can still read stats in this hook.
    for (const auto& component : m_EntityComponents) {
        component->OnEntityDestroyed();
    }
    if (m_EntityStats) {
        // A static table lives on in the asset's cache, and a handler left on it would call into a
        // destroyed entity.
        UnsubscribeMaxHealth();
        const EntitySO* asset = entitySO();
        // A static table is shared with other entities and owned by the cache, so only a table of
        // the entity's own goes back to the pool.
        if (asset == nullptr || !asset->isStaticStats()) {
            // Modifiers belong to whoever made them; giving them back here would let a live effect or
            // perk share one with a later owner.
            EntityStats::Release(m_EntityStats, true, false);
        }
        m_EntityStats.reset();
    }
    // Every occurrence: a twice-initialised entity must not stay listed once it is gone.
    EraseAll(s_ActiveEntities, this);
    EraseAll(s_AllEntities, this);
}

// Events

void Entity::NotifySpawnedEvent() {
    s_ActiveEntities.push_back(this);
    onSpawned.Invoke(*this);
    onEntitySpawned.Invoke(*this);
}

void Entity::NotifyDeadEvent() {
    // Leaves the list before the events, so handlers that walk the active entities no longer meet
    // the dead one.
    EraseFirst(s_ActiveEntities, this);
    onDead.Invoke(*this);
    onEntityDead.Invoke(*this);
}

void Entity::NotifyHealedEvent(float amount) {
    onHealed.Invoke(*this, amount);
    onEntityHealed.Invoke(*this, amount);
}

void Entity::NotifyDamageDodgedEvent(const IAttackable& source) {
    onDamageDodged.Invoke(*this, source);
    onEntityDamageDodged.Invoke(*this, source);
}

void Entity::NotifyDamageTakenEvent(const IAttackable& source, const DamageReceivedEventData& data) {
    onDamageTaken.Invoke(*this, source, data);
    onEntityDamageTaken.Invoke(*this, source, data);
}

void Entity::NotifyControlModifiedEvent(ControlLockType type, const BoolChanged& change) {
    onControlModified.Invoke(*this, type, change);
    onEntityControlModified.Invoke(*this, type, change);
}

void Entity::HandleMaxHealthChanged(RuntimeStat::Changed change) {
    // A raised maximum must not revive the dead: a current health of 0 plus 50 would count as
    // alive again.
    if (!IsAlive() || sceneObject().isBeingDestroyed() || IsDead()) {
        return;
    }
    m_Health.maxHealth(change.newValue());
    // Current health moves by as much as the maximum, not in proportion. At 60 of 100, a new
    // maximum of 150 gives 110 of 150, and one of 80 gives 40 of 80.
    m_Health.currentHealth(m_Health.currentHealth() + (change.newValue() - change.oldValue()));
}

void Entity::SubscribeMaxHealth() {
    if (auto stat = m_EntityStats ? m_EntityStats->GetStat(StatType::MaxHealth) : nullptr) {
        // Removing first keeps a repeated call from subscribing twice; two handlers would add each
        // change to the current health twice.
        stat->onValueChanged.Remove(this, &Entity::HandleMaxHealthChanged);
        stat->onValueChanged.Add(this, &Entity::HandleMaxHealthChanged);
    }
}

void Entity::UnsubscribeMaxHealth() {
    if (auto stat = m_EntityStats ? m_EntityStats->GetStat(StatType::MaxHealth) : nullptr) {
        stat->onValueChanged.Remove(this, &Entity::HandleMaxHealthChanged);
    }
}

// Damage

bool Entity::Chance(float chance) {
    // The first test matters for a roll of exactly 0, which would otherwise let a zero chance
    // succeed. A chance of 0.25 succeeds on rolls up to and including 0.25.
    return chance > 0.0f && engine::Random::value() <= chance;
}

void Entity::TakeDamage(const IAttackable& damageSource) {
    if (IsDead()) {
        return;
    }
    // Dodging is rolled before the source's kill chance, so it stops even an instant kill.
    if (Chance(GetStatValue(StatType::DodgeChance, 0.0f))) {
        NotifyDamageDodgedEvent(damageSource);
        return;
    }
    const bool kill = Chance(damageSource.GetInstantKillChance());
    const float critChance = damageSource.GetCriticalHitChance();
    const float critMultiplier = damageSource.GetCriticalDamageMultiplier();
    const float attackDamage = damageSource.GetAttackDamage();
    const bool crit = Chance(critChance);

    // A kill deals the whole maximum health and skips both the crit multiplier and the reduction.
    // Otherwise an attack of 40 with a crit multiplier of 2.5 deals 100.
    float damage = kill ? GetMaxHealth() : (crit ? critMultiplier * attackDamage : attackDamage);
    const float reduction = GetStatValue(StatType::DamageReductionPercentage, 0.0f);
    if (!kill && reduction > 0.0f) {
        // Reduction takes off at least one point: 100 at 0.25 becomes 75, but 3 at 0.1 becomes 2
        // rather than 2.7, and 0.5 becomes 0.
        damage = std::max(damage - std::max(damage * reduction, 1.0f), 0.0f);
    }
    // A negative hit would heal the target; a huge one would wrap round in the int conversion.
    const float applied =
        static_cast<float>(NumericConversion::RoundHalfEvenSaturated(std::max(damage, 0.0f)));

    DamageReceivedEventData data{applied, kill, crit, false};
    Entity* source = damageSource.GetAttackSource();
    if (Chance(GetStatValue(StatType::DamageReflectionChance, 0.0f))) {
        data.isReflectDamage = true;
        const float reflected = applied * GetStatValue(StatType::DamageReflectionPercentage, 0.0f);
        if (source != nullptr && reflected > 0.0f) {
            // The attacker takes this through its own TakeDamage, so its dodge and reduction apply
            // to the reflected part too. A hit of 80 at 0.25 sends back 20.
            source->TakeDamage(HitAttack(reflected, 0.0f, 2.0f, 0.0f, nullptr));
        }
    }
    // A source killed by the reflected hit stays dead.
    if (source != nullptr && !source->IsDead()) {
        const float lifeSteal = source->GetStatValue(StatType::LifeStealPercentage, 0.0f);
        if (lifeSteal > 0.0f) {
            // Lifesteal counts the applied damage, even beyond the health the target had left. 30
            // at 0.25 gives 7.5 and heals 8; 1 at 0.25 rounds to 0 and heals nothing.
            const int32_t heal = NumericConversion::RoundHalfEvenSaturated(applied * lifeSteal);
            if (heal >= 1) {
                source->Heal(static_cast<float>(heal));
            }
        }
    }
    // Health drops only after reflection and lifesteal, so a hit that kills this entity is still
    // reflected and still heals its source.
    m_Health.currentHealth(m_Health.currentHealth() - applied);
    // Raised before Die, so listeners hear of the hit before the death it causes.
    NotifyDamageTakenEvent(damageSource, data);
    if (m_Health.currentHealth() <= 0.0f) {
        Die();
    }
}

void Entity::TakeDamageInterval(std::shared_ptr<const IAttackable> damageSource, int count, float interval,
                                float delay, bool stopWhenSourceDead) {
    // Die deactivates the object, so no new series starts on a dead entity.
    if (!sceneObject().activeInHierarchy() || !damageSource) {
        return;
    }
    StartRoutine(TakeDamageInterval_CR(std::move(damageSource), count, interval, delay, stopWhenSourceDead));
}

// The source is taken by value so that the coroutine frame shares ownership across the waits; a
// reference could dangle after the caller has returned.
engine::Routine Entity::TakeDamageInterval_CR(std::shared_ptr<const IAttackable> damageSource, int count,
                                              float interval, float delay, bool stopWhenSourceDead) {
    if (delay > 0.0f) {
        co_yield CommonRoutine::GetWaitForSeconds(delay);
    }
    // With a delay of 1, an interval of 0.5 and a count of 3, hits fall at about 1, 1.5 and 2
    // seconds. Without an interval they land one after another with no wait.
    for (int i = 0; i < count; ++i) {
        const Entity* source = damageSource->GetAttackSource();
        // Checked before every hit, the first one after the delay included. A series without a
        // source entity is not cut short.
        if (stopWhenSourceDead && source != nullptr && source->IsDead()) {
            co_return;
        }
        TakeDamage(*damageSource);
        if (interval > 0.0f) {
            co_yield CommonRoutine::GetWaitForSeconds(interval);
        }
    }
}

void Entity::Heal(float amount) {
    const float current = GetCurrentHealth();
    const float maximum = GetMaxHealth();
    // A dead entity stays dead: it has left the active list and raised its death.
    if (IsDead() || current >= maximum) {
        return;
    }
    // The event reports what was really restored: 25 on 90 of 100 heals 10.
    const float healed = std::min(amount, maximum - current);
    m_Health.currentHealth(current + healed);
    NotifyHealedEvent(healed);
}

void Entity::DamageTarget(float flatDmg, float hpMaxPercentDmg) {
    // The percentage is a fraction of this entity's own maximum: 200 at 0.25 plus 5 flat is 55.
    // Going through TakeDamage, it can be dodged or reduced.
    TakeDamage(HitAttack(GetMaxHealth() * hpMaxPercentDmg + flatDmg, 0.0f, 2.0f, 0.0f, nullptr));
}

void Entity::HealTarget(float flatHeal, float hpMaxPercentHeal) {
    Heal(GetMaxHealth() * hpMaxPercentHeal + flatHeal);
}

void Entity::Die() {
    // Unsubscribes first, so stat changes made during or after the death no longer touch the
    // health. The object is already inactive when the death handlers run.
    UnsubscribeMaxHealth();
    sceneObject().SetActive(false);
    NotifyDeadEvent();
}

// Control locks

bool Entity::IsControlLocked(ControlLockType /*type*/, int lockValue) const {
    // Zero and negative counts are open. ModifyControl passes both its old and new count through
    // here, so an override also decides when the event is raised.
    return lockValue > 0;
}

bool Entity::IsControlLocked(ControlLockType type) const {
    // The enum value is the array index, so a new kind needs k_ControlLockTypeCount raised with
    // it.
    return IsControlLocked(type, m_ControlLocks[static_cast<std::size_t>(type)]);
}

void Entity::ModifyControl(ControlLockType type, int count) {
    int& counter = m_ControlLocks[static_cast<std::size_t>(type)];
    const int old = counter;
    counter = old + count;
    const bool wasLocked = IsControlLocked(type, old);
    const bool isLocked = IsControlLocked(type, counter);
    // Only crossing the lock boundary is announced: 0 to 1 and 1 to 0 raise the event, 1 to 2 does
    // not. A release that comes before its lock leaves -1, and the lock then brings it to 0, still
    // open.
    if (wasLocked != isLocked) {
        NotifyControlModifiedEvent(type, BoolChanged(wasLocked, isLocked));
    }
}

} // namespace Corvane::RPG
