/*
 * Collects scene objects created while a batch is open and activates them together when the
 * outermost batch commits. Depth and the created list are shared by all batches, so nested ones
 * add to the same list and merely lower the depth when they close. Batches must close in reverse
 * order of opening, since build targets are pushed and popped as a stack.
 */
#include "engine/object/CreationBatch.h"

#include "engine/object/Lifecycle.h"
#include "engine/runtime/SceneRegistry.h"

#include <unordered_set>

namespace engine::detail {
namespace {

struct BatchState {
    int depth = 0;
    std::vector<Ref<SceneObject>> created;
};

BatchState& State() {
    static BatchState state;
    return state;
}

} // namespace

// Outermost is decided before the depth is raised, so it holds for the batch that found depth 0.
CreationBatch::CreationBatch(Scene target) : m_Outermost(State().depth == 0), m_HasTarget(target.IsValid()) {
    ++State().depth;
    if (m_HasTarget) {
        SceneRegistry::PushBuildTarget(target.handle());
    }
}

CreationBatch::~CreationBatch() {
    Commit();
}

bool CreationBatch::IsOpen() noexcept {
    return State().depth > 0;
}

void CreationBatch::Record(SceneObject& object) {
    if (IsOpen()) {
        object.m_InBatch = true;
        State().created.emplace_back(&object);
    }
}

void CreationBatch::Discard() {
    if (!m_Outermost || m_Committed) {
        return;
    }
    std::vector<Ref<SceneObject>> created = std::move(State().created);
    State().created.clear();
    for (const Ref<SceneObject>& ref : created) {
        if (SceneObject* object = ref.get()) {
            // No hook of these objects ran, so ending them runs none.
            LifecycleAccess::DestroyImmediate(*object);
        }
    }
    // The list has been taken already, so this just pops the target and closes the batch.
    Commit();
}

void CreationBatch::Commit() {
    if (m_Committed) {
        return;
    }
    m_Committed = true;
    if (m_HasTarget) {
        SceneRegistry::PopBuildTarget();
    }
    BatchState& state = State();
    // The batch closes before any hook runs, so objects created by a hook are not recorded in it.
    --state.depth;
    if (!m_Outermost) {
        return;
    }
    std::vector<Ref<SceneObject>> created = std::move(state.created);
    state.created.clear();
    std::unordered_set<const SceneObject*> members;
    for (const Ref<SceneObject>& ref : created) {
        if (SceneObject* object = ref.get()) {
            object->m_InBatch = false;
            members.insert(object);
        }
    }
    // Batch roots: created objects whose parent was not made by this batch; each subtree in order.
    for (const Ref<SceneObject>& ref : created) {
        // Looked up again because a hook of an earlier object may have destroyed this one.
        SceneObject* object = ref.get();
        if (object == nullptr) {
            continue;
        }
        const Transform* parent = object->transform().parent();
        // If the batch made A with child B, and C under an existing object, Activate is called for
        // A and C; B is left to A's subtree.
        if (parent != nullptr && members.count(&parent->sceneObject()) != 0) {
            continue;
        }
        LifecycleAccess::Activate(*object);
    }
}

} // namespace engine::detail
