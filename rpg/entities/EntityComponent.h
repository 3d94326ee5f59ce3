#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"
#include "rpg/stats/RuntimeStat.h"
#include "rpg/stats/StatType.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::RPG {

class Entity;

// A behaviour part hung on an entity. It gets no engine callbacks: the owning entity calls its hooks,
// and its routines run on the entity, so they live and die with it.
class EntityComponent {
public:
    virtual ~EntityComponent() = default;

    Entity* entity() const noexcept { return m_Entity; }
    void entity(Entity* value) noexcept { m_Entity = value; }
    const std::string& name() const;
    engine::Transform& transform() const;
    engine::SceneObject& gameObject() const;

    virtual std::shared_ptr<RuntimeStat> GetStat(StatType statType) const;
    virtual float GetStatValue(StatType statType, float defaultValue) const;
    virtual std::string GetDebugTag() const;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine);
    virtual void StopRoutine(const engine::RoutineHandle& handle);

    // Stores the entity.
    virtual void Initialize(Entity& owner) { m_Entity = &owner; }
    virtual void OnEntityCreated() {}
    virtual void OnEntityStarted() {}
    virtual void OnEntityEnabled() {}
    virtual void OnEntityDisabled() {}
    virtual void OnEntityDestroyed() {}
    virtual void PhysicsTick() {}
    virtual void FrameTick() {}
    virtual void LateFrameTick() {}

    template <class T> T* GetComponent() const { return gameObject().GetComponent<T>(); }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        return gameObject().GetComponentInChildren<T>(includeInactive);
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        return gameObject().GetComponentInParent<T>(includeInactive);
    }
    template <class T> std::shared_ptr<T> GetEntityComponent() const;
    template <class T> std::vector<std::shared_ptr<T>> GetEntityComponents() const;
    template <class T> bool TryGetEntityComponent(std::shared_ptr<T>& component) const {
        component = GetEntityComponent<T>();
        return component != nullptr;
    }

    // The base of the parts content lists on an entity (by "$type"); it has no fields of its own.
    static void Reflect(engine::TypeBuilder<EntityComponent>& t);

private:
    Entity* m_Entity = nullptr;
};

} // namespace Corvane::RPG
