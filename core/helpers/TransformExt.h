#pragma once
#include "engine/object/Transform.h"

#include <vector>

namespace Corvane::Utils {

// Transform copies, flattening and child lists. The names CopyTransfrom, CopyTransfromRecursive and
// Flattern are the ones callers use.
class TransformExt {
public:
    TransformExt() = delete;

    static void ResetTransform(engine::Transform& transform);
    // World position and rotation of `other`; its world scale turned into a local scale under the
    // transform's parent (as it is without a parent).
    static void CopyTransfrom(engine::Transform& transform, const engine::Transform& other);
    // The pairs of children (up to the smaller child count) first, then the pair itself.
    static void CopyTransfromRecursive(engine::Transform& transform, const engine::Transform& other);
    // The transform and all its descendants become direct children of the container, keeping their
    // world positions; moved depth first, the transform first. With addParentConstraint, each object
    // that had a parent gets a parent constraint to it (weight 1).
    static void Flattern(engine::Transform& transform, bool addParentConstraint,
                         engine::Transform& container);
    // Destroys every child's object, last child first (at the end of the frame).
    static void DestroyChildren(engine::Transform& transform);
    static std::vector<engine::Transform*> GetChildren(const engine::Transform& transform);
};

} // namespace Corvane::Utils
