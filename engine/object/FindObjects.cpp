/*
 * Walks the loaded scenes depth first, a parent before its children, and stops as soon as the
 * visitor returns true.
 */
#include "engine/object/FindObjects.h"

#include "engine/object/HierarchyHooks.h"
#include "engine/runtime/SceneRegistry.h"

namespace engine::detail {
namespace {

bool Visit(SceneObject& object, bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
    // False means carry on, but the whole subtree is skipped. Testing activeSelf is enough,
    // because the walk starts at the roots and never descends below an inactive parent.
    if (object.isBeingDestroyed() || (!includeInactive && !object.activeSelf())) {
        return false;
    }
    if (visit(object)) {
        return true;
    }
    for (Transform* child : object.transform().children()) {
        if (Visit(child->sceneObject(), includeInactive, visit)) {
            return true;
        }
    }
    return false;
}

} // namespace

void VisitSceneObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
    std::vector<int> scenes;
    SceneRegistry::CollectLoadedHandles(scenes);
    for (int handle : scenes) {
        const std::vector<SceneObject*>* roots = SceneRegistry::Roots(handle);
        if (roots == nullptr) {
            continue;
        }
        // Indexing with a freshly read size holds no iterator that a root added during a visit
        // could invalidate.
        for (std::size_t i = 0; i < roots->size(); ++i) {
            if (Visit(*(*roots)[i], includeInactive, visit)) {
                return;
            }
        }
    }
}

} // namespace engine::detail

namespace engine {

std::uint64_t SceneSearchVersion() noexcept {
    return detail::SceneContentVersion();
}

} // namespace engine
