/*
 * Forwards the three engine update phases to the active entities through one shared walk; the
 * phases differ only in the method they call on each entity.
 */
#include "rpg/entities/EntityUpdateSystem.h"

#include "rpg/entities/Entity.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane::RPG {

namespace {
template <class Tick> void WalkActiveEntities(Tick tick) {
    const auto& live = Entity::activeEntities();
    // A tick may add or remove entities, which could invalidate iterators into the live list, so
    // the loop runs over a copy. live itself stays a reference, so the search below sees the list
    // as earlier ticks left it.
    std::vector<std::pair<Entity*, std::weak_ptr<const void>>> snapshot;
    snapshot.reserve(live.size());
    for (Entity* entity : live) {
        snapshot.emplace_back(entity, entity->LifeToken());
    }
    for (const auto& [entity, life] : snapshot) {
        // The life token first: a destroyed entity's address may already belong to a new one.
        if (life.expired() || std::find(live.begin(), live.end(), entity) == live.end()) {
            continue;
        }
        tick(*entity);
    }
}
} // namespace

void EntityUpdateSystem::FixedUpdate() {
    WalkActiveEntities([](Entity& entity) { entity.OnPhysicsStep(); });
}

void EntityUpdateSystem::Update() {
    WalkActiveEntities([](Entity& entity) { entity.OnFrame(); });
}

void EntityUpdateSystem::LateUpdate() {
    WalkActiveEntities([](Entity& entity) { entity.OnLateFrame(); });
}

} // namespace Corvane::RPG
