/*
 * Copies, flattens and empties transform hierarchies. The recursive copy and the flattening walk
 * the tree and apply one step per transform, the copy working from the children up and the
 * flattening from the top down. Flattening relies on GetChildren for a list that stays fixed while
 * parents change.
 */
#include "core/helpers/TransformExt.h"

#include "core/helpers/TransformExtensions.h"
#include "engine/anim/ParentConstraint.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"

#include <algorithm>

namespace Corvane::Utils {

void TransformExt::ResetTransform(engine::Transform& transform) {
    TransformExtensions::ResetTransform(transform);
}

void TransformExt::CopyTransfrom(engine::Transform& transform, const engine::Transform& other) {
    transform.position(other.position());
    transform.rotation(other.rotation());
    const engine::Vector3 worldScale = other.lossyScale();
    const engine::Transform* parent = transform.parent();
    // A local scale is relative to the parent, so the world scale is first taken into the parent's
    // space; without a parent the two are the same.
    transform.localScale(parent != nullptr ? parent->InverseTransformVector(worldScale) : worldScale);
}

void TransformExt::CopyTransfromRecursive(engine::Transform& transform, const engine::Transform& other) {
    // Children are paired by index, not by name: with 3 children against 5, indices 0 to 2 are
    // copied and the rest are not visited.
    const int pairs = std::min(transform.childCount(), other.childCount());
    for (int i = 0; i < pairs; ++i) {
        CopyTransfromRecursive(transform.GetChild(i), other.GetChild(i));
    }
    CopyTransfrom(transform, other);
}

void TransformExt::Flattern(engine::Transform& transform, bool addParentConstraint,
                            engine::Transform& container) {
    // The children are listed before anything moves.
    const std::vector<engine::Transform*> children = GetChildren(transform);
    // Read before SetParent, after which parent() would give the container and the constraint
    // would lose its source.
    engine::Transform* formerParent = transform.parent();
    transform.SetParent(&container, true);
    if (addParentConstraint && formerParent != nullptr) {
        auto* constraint = transform.sceneObject().AddComponent<engine::ParentConstraint>();
        // Without a constraint component the transform still stays flattened, just unconstrained.
        if (constraint != nullptr) {
            constraint->AddSource({engine::Ref<engine::Transform>(formerParent), 1.0f});
        }
    }
    // Each child still has this transform as its parent when its own call starts, so in a chain A,
    // B, C the constraint on C points to B, not to the container.
    for (engine::Transform* child : children) {
        Flattern(*child, addParentConstraint, container);
    }
}

void TransformExt::DestroyChildren(engine::Transform& transform) {
    // Counting down keeps the indices still to be visited valid whenever a later child leaves the
    // list.
    for (int i = transform.childCount() - 1; i >= 0; --i) {
        engine::Destroy(transform.GetChild(i).sceneObject());
    }
}

std::vector<engine::Transform*> TransformExt::GetChildren(const engine::Transform& transform) {
    std::vector<engine::Transform*> children;
    children.reserve(static_cast<std::size_t>(transform.childCount()));
    for (int i = 0; i < transform.childCount(); ++i) {
        children.push_back(&transform.GetChild(i));
    }
    return children;
}

} // namespace Corvane::Utils
