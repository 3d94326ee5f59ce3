#pragma once
#include "core/helpers/TransformConstraint.h"
#include "engine/object/Transform.h"

namespace engine {
class RectTransform;
}
class RectTransformData;

// Resets and copies of transforms and rect transforms.
class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Local position zero, rotation identity, scale one.
    static void ResetTransform(engine::Transform& transform);
    // Self: the target's local position and rotation; World: its world position and rotation. Scale is
    // always the local scale. Parts whose flag is clear stay.
    static void CloneTransform(engine::Transform& transform, const engine::Transform& target,
                               TransformConstraint constraint, engine::Space space);
    // Pivot, size delta, anchors, offsets, then the anchored position with depth.
    static void CloneRectTransform(engine::RectTransform& rectTransform, const engine::RectTransform& target);
    static void ApplyRectTransformData(engine::RectTransform& rectTransform, const RectTransformData& data);
};
