/*
 * Forwards a component's requests for name, transform, stats, debug tag and routines to the entity
 * it hangs on, so the component holds no copy of that state.
 */
#include "rpg/entities/EntityComponent.h"

#include "rpg/entities/Entity.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::RPG {

namespace {
// The forwards below pass through this check, so a component used before Initialize, or after its
// entity was set to null, throws instead of dereferencing null. The GetEntityComponent lookups do
// not come here and return an empty result then.
Entity& Owner(Entity* entity) {
    if (entity == nullptr) {
        throw engine::NullReferenceError("This entity component has no entity");
    }
    return *entity;
}
} // namespace

const std::string& EntityComponent::name() const {
    return Owner(m_Entity).sceneObject().name();
}
engine::Transform& EntityComponent::transform() const {
    return Owner(m_Entity).transform();
}
engine::SceneObject& EntityComponent::gameObject() const {
    return Owner(m_Entity).sceneObject();
}

std::shared_ptr<RuntimeStat> EntityComponent::GetStat(StatType statType) const {
    return Owner(m_Entity).GetStat(statType);
}

float EntityComponent::GetStatValue(StatType statType, float defaultValue) const {
    return Owner(m_Entity).GetStatValue(statType, defaultValue);
}

std::string EntityComponent::GetDebugTag() const {
    return Owner(m_Entity).GetDebugTag();
}

engine::RoutineHandle EntityComponent::StartRoutine(engine::Routine routine) {
    return Owner(m_Entity).StartRoutine(std::move(routine));
}

void EntityComponent::StopRoutine(const engine::RoutineHandle& handle) {
    Owner(m_Entity).StopRoutine(handle);
}

void EntityComponent::Reflect(engine::TypeBuilder<EntityComponent>&) {}

} // namespace Corvane::RPG
