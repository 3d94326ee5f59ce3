#pragma once
#include "core/variables/ValueDataChanged.h"
#include "engine/anim/Animator.h"
#include "engine/base/Error.h"
#include "engine/base/Event.h"
#include "engine/math/Bounds.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "rpg/damage/DamageReceivedEventData.h"
#include "rpg/damage/IAttackable.h"
#include "rpg/damage/IDamageable.h"
#include "rpg/effects/ICombatEffectTarget.h"
#include "rpg/effects/IControlModifiableTarget.h"
#include "rpg/effects/IDamageableTarget.h"
#include "rpg/effects/IHealableTarget.h"
#include "rpg/effects/IStatModifiableTarget.h"
#include "rpg/entities/ControlLockType.h"
#include "rpg/entities/EntityComponent.h"
#include "rpg/entities/EntitySO.h"
#include "rpg/entities/Health.h"
#include "rpg/entities/VFXAnchor.h"
#include "rpg/stats/EntityStats.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::RPG {

// A combatant: a scene component with entity components, a health, a stat table built from its asset,
// counted control locks and events. It never updates itself; the entity update system drives every
// spawned entity.
class Entity : public engine::Behaviour,
               public IDamageable,
               public IAttackable,
               public IStatModifiableTarget,
               public ICombatEffectTarget,
               public IControlModifiableTarget,
               public IDamageableTarget,
               public IHealableTarget {
public:
    using BoolChanged = Tessarine::Events::ValueDataChanged<bool>;
    using EntityEvent = engine::Event<Entity&>;
    using HealedEvent = engine::Event<Entity&, float>;
    using DodgedEvent = engine::Event<Entity&, const IAttackable&>;
    using DamageTakenEvent = engine::Event<Entity&, const IAttackable&, const DamageReceivedEventData&>;
    using ControlEvent = engine::Event<Entity&, ControlLockType, const BoolChanged&>;
    using ComponentList = std::vector<std::shared_ptr<EntityComponent>>;

    // Raised for every entity; each holds a handler that does nothing.
    static inline EntityEvent onEntitySpawned = EntityEvent::WithEmptyHandler();
    static inline EntityEvent onEntityDead = EntityEvent::WithEmptyHandler();
    static inline HealedEvent onEntityHealed = HealedEvent::WithEmptyHandler();
    static inline DodgedEvent onEntityDamageDodged = DodgedEvent::WithEmptyHandler();
    static inline DamageTakenEvent onEntityDamageTaken = DamageTakenEvent::WithEmptyHandler();
    static inline ControlEvent onEntityControlModified = ControlEvent::WithEmptyHandler();

    EntityEvent onSpawned = EntityEvent::WithEmptyHandler();
    EntityEvent onDead = EntityEvent::WithEmptyHandler();
    HealedEvent onHealed = HealedEvent::WithEmptyHandler();
    DodgedEvent onDamageDodged = DodgedEvent::WithEmptyHandler();
    DamageTakenEvent onDamageTaken = DamageTakenEvent::WithEmptyHandler();
    ControlEvent onControlModified = ControlEvent::WithEmptyHandler();

    // Every entity made and not yet destroyed, in creation order.
    static const std::vector<Entity*>& allEntities() noexcept { return s_AllEntities; }
    // Spawned entities that have not died, in spawn order.
    static const std::vector<Entity*>& activeEntities() noexcept { return s_ActiveEntities; }

    Health& health() noexcept { return m_Health; }
    const Health& health() const noexcept { return m_Health; }
    engine::Transform* modelRoot() const noexcept { return m_ModelRoot.get(); }
    void modelRoot(engine::Transform* value) { m_ModelRoot = value; }
    const ComponentList& entityComponents() const noexcept { return m_EntityComponents; }
    const std::shared_ptr<EntityStats>& entityStats() const noexcept { return m_EntityStats; }
    virtual EntitySO* entitySO() const = 0;
    virtual void entitySO(EntitySO* value) = 0;
    // The first animator of the model root and its children, found once.
    virtual engine::Animator* animator();

    template <class T> std::shared_ptr<T> GetEntityComponent() const {
        for (const auto& component : m_EntityComponents) {
            if (auto match = std::dynamic_pointer_cast<T>(component)) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<std::shared_ptr<T>> GetEntityComponents() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& component : m_EntityComponents) {
            if (auto match = std::dynamic_pointer_cast<T>(component)) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }
    template <class T> bool TryGetEntityComponent(std::shared_ptr<T>& component) const {
        component = GetEntityComponent<T>();
        return component != nullptr;
    }
    // A new component is initialised, created and started (not enabled) before it joins the list.
    template <class T> std::shared_ptr<T> GetOrAddEntityComponent() {
        if (auto existing = GetEntityComponent<T>()) {
            return existing;
        }
        auto created = std::make_shared<T>();
        created->Initialize(*this);
        created->OnEntityCreated();
        created->OnEntityStarted();
        AddEntityComponent<T>(created);
        return created;
    }
    // No duplicate test and no hook call.
    template <class T> void AddEntityComponent(std::shared_ptr<T> component) {
        m_EntityComponents.push_back(std::move(component));
    }
    template <class T> void RemoveEntityComponent(const std::shared_ptr<T>& component) {
        const auto found = std::find(m_EntityComponents.begin(), m_EntityComponents.end(), component);
        if (found != m_EntityComponents.end()) {
            m_EntityComponents.erase(found);
        }
    }

    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    // Builds the stat table and health from the asset and spawns; nothing without an asset. Twice
    // spawns twice.
    virtual void Initialize();
    virtual void Initialize(EntitySO* asset);
    virtual int GetId() const { return GetInstanceID(); }
    virtual std::string GetDebugTag() const;
    virtual bool IsLocalPlayer() const { return false; }
    // Teams are layers.
    virtual bool IsSameTeam(const Entity* other) const;

    bool IsDead() const override { return GetCurrentHealth() <= 0.0f; }
    float GetCurrentHealth() const override { return m_Health.currentHealth(); }
    float GetMaxHealth() const override { return m_Health.maxHealth(); }
    void TakeDamage(const IAttackable& damageSource) override;
    void TakeDamageInterval(std::shared_ptr<const IAttackable> damageSource, int count, float interval,
                            float delay, bool stopWhenSourceDead) override;
    virtual void Die();
    // Offsets from the entity's position, rotated and scaled.
    virtual engine::Bounds GetVisualBounds() const;

    virtual std::shared_ptr<RuntimeStat> GetStat(StatType statType) const;
    // A missing table is InvalidOperationError: only initialised entities are asked.
    virtual float GetStatValue(StatType statType, float defaultValue) const;
    virtual void AddModifier(const std::shared_ptr<StatModifier>& modifier);
    virtual void AddModifiers(EntityStats::Modifiers modifiers);
    virtual void RemoveModifier(const std::shared_ptr<StatModifier>& modifier);
    virtual void RemoveModifiers(EntityStats::Modifiers modifiers);
    virtual void RemoveAllModifiersFromSource(const void* source);
    // Effects may outlive the table (an entity that was never initialised): nothing then.
    void AddStatModifier(const std::shared_ptr<StatModifier>& modifier) override;
    void RemoveStatModifier(const std::shared_ptr<StatModifier>& modifier) override;

    float GetInstantKillChance() const override { return GetStatValue(StatType::InstantKillChance, 0.0f); }
    float GetCriticalHitChance() const override { return GetStatValue(StatType::CriticalHitChance, 0.0f); }
    float GetCriticalDamageMultiplier() const override {
        return GetStatValue(StatType::CriticalDamageMultiplier, 2.0f);
    }
    float GetAttackDamage() const override { return GetStatValue(StatType::AttackDamage, 0.0f); }
    Entity* GetAttackSource() const override { return const_cast<Entity*>(this); }

    // Nothing on a full or dead entity.
    virtual void Heal(float amount);
    // The bone of a humanoid model (none on another rig), else the model root, else the entity itself.
    engine::Transform* GetVFXAnchor(VFXAnchor anchor) override;

    virtual bool IsControlLocked(ControlLockType type, int lockValue) const;
    bool IsControlLocked(ControlLockType type) const;
    void ModifyControl(ControlLockType type, int count) override;
    void DamageTarget(float flatDmg, float hpMaxPercentDmg) override;
    void HealTarget(float flatHeal, float hpMaxPercentHeal) override;

protected:
    Entity() = default;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void NotifySpawnedEvent();
    virtual void NotifyDeadEvent();
    virtual void NotifyHealedEvent(float amount);
    virtual void NotifyDamageDodgedEvent(const IAttackable& source);
    virtual void NotifyDamageTakenEvent(const IAttackable& source, const DamageReceivedEventData& data);
    virtual void NotifyControlModifiedEvent(ControlLockType type, const BoolChanged& change);
    virtual void HandleMaxHealthChanged(RuntimeStat::Changed change);
    virtual engine::Routine TakeDamageInterval_CR(std::shared_ptr<const IAttackable> damageSource, int count,
                                                  float interval, float delay, bool stopWhenSourceDead);

    Health m_Health;
    engine::Ref<engine::Transform> m_ModelRoot;
    ComponentList m_EntityComponents;
    std::array<int, k_ControlLockTypeCount> m_ControlLocks{};
    engine::Ref<engine::Animator> m_Animator;
    std::shared_ptr<EntityStats> m_EntityStats;

    // (Re)subscribes the current health to the table's MaxHealth changes; nothing without the stat.
    void SubscribeMaxHealth();
    void UnsubscribeMaxHealth();

private:
    static bool Chance(float chance);

    static inline std::vector<Entity*> s_AllEntities;
    static inline std::vector<Entity*> s_ActiveEntities;
};

// An entity whose asset is of one kind; assigning another kind is InvalidCastError.
template <class TEntitySO> class EntityOf : public Entity {
    static_assert(std::is_base_of_v<EntitySO, TEntitySO>, "an entity's asset is an EntitySO");

public:
    EntitySO* entitySO() const override { return m_EntitySO; }
    void entitySO(EntitySO* value) override {
        if (value != nullptr && dynamic_cast<TEntitySO*>(value) == nullptr) {
            throw engine::InvalidCastError("This entity takes another kind of entity asset");
        }
        m_EntitySO = static_cast<TEntitySO*>(value);
    }

protected:
    TEntitySO* m_EntitySO = nullptr;
};

template <class T> std::shared_ptr<T> EntityComponent::GetEntityComponent() const {
    return m_Entity ? m_Entity->GetEntityComponent<T>() : nullptr;
}
template <class T> std::vector<std::shared_ptr<T>> EntityComponent::GetEntityComponents() const {
    return m_Entity ? m_Entity->GetEntityComponents<T>() : std::vector<std::shared_ptr<T>>{};
}

} // namespace Corvane::RPG
