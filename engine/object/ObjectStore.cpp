/*
 * Holds scene objects in a live array and ended objects and components in a graveyard. Each live
 * object stores its own array index, so retiring one needs no search. Retiring only moves
 * ownership; memory is freed when the graveyard is flushed or everything is cleared.
 */
#include "engine/object/ObjectStore.h"

#include <utility>
#include <vector>

namespace engine::detail {
namespace {

struct StoreState {
    std::vector<std::unique_ptr<SceneObject>> live;
    std::vector<std::unique_ptr<Object>> graveyard;
};

StoreState& State() {
    static StoreState state;
    return state;
}

} // namespace

SceneObject& ObjectStore::NewSceneObject(std::string name) {
    StoreState& state = State();
    auto object = std::make_unique<SceneObject>(SceneObject::Key(), std::move(name));
    object->m_StoreIndex = static_cast<int>(state.live.size());
    state.live.push_back(std::move(object));
    return *state.live.back();
}

void ObjectStore::Retire(SceneObject& object) {
    StoreState& state = State();
    const int index = object.m_StoreIndex;
    // An object already retired has index -1 and is ignored. The pointer check confirms that the
    // slot really holds this object.
    if (index < 0 || index >= static_cast<int>(state.live.size()) || state.live[index].get() != &object) {
        return;
    }
    std::unique_ptr<SceneObject> owned = std::move(state.live[index]);
    // The last object fills the gap: retiring B from [A, B, C, D] leaves [A, D, C] with D's index
    // now 1. For the last slot this must be skipped, as its pointer has just been moved out.
    if (index != static_cast<int>(state.live.size()) - 1) {
        state.live[index] = std::move(state.live.back());
        state.live[index]->m_StoreIndex = index;
    }
    state.live.pop_back();
    owned->m_StoreIndex = -1;
    state.graveyard.push_back(std::move(owned));
}

void ObjectStore::Retire(std::unique_ptr<Component> component) {
    if (component) {
        State().graveyard.push_back(std::move(component));
    }
}

void ObjectStore::FlushGraveyard() {
    StoreState& state = State();
    // Destructors of game components may retire more; take the batch first.
    while (!state.graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> batch = std::move(state.graveyard);
        state.graveyard.clear();
        batch.clear();
    }
}

int ObjectStore::liveCount() noexcept {
    return static_cast<int>(State().live.size());
}

void ObjectStore::Clear() {
    StoreState& state = State();
    std::vector<std::unique_ptr<SceneObject>> live = std::move(state.live);
    state.live.clear();
    // All life tokens are dropped before the first destructor runs, so a Ref to any of these
    // objects already reads as dead inside those destructors.
    for (auto& object : live) {
        ObjectAccess::EndLife(*object);
        for (int i = 0; i < object->componentCount(); ++i) {
            ObjectAccess::EndLife(object->GetComponentAt(i));
        }
    }
    live.clear();
    FlushGraveyard();
}

} // namespace engine::detail
