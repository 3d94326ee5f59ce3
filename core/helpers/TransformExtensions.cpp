/*
 * Resets transforms and copies them from a target. A plain transform is copied part by part as the
 * constraint flags ask, in local or world space, while a rect transform is copied as a whole or
 * filled by a data object that applies itself.
 */
#include "core/helpers/TransformExtensions.h"

#include "engine/ui/RectTransform.h"
#include "ui/RectTransformData.h"

void TransformExtensions::ResetTransform(engine::Transform& transform) {
    transform.localPosition(engine::Vector3::zero());
    transform.localRotation(engine::Quaternion::identity());
    transform.localScale(engine::Vector3::one());
}

void TransformExtensions::CloneTransform(engine::Transform& transform, const engine::Transform& target,
                                         TransformConstraint constraint, engine::Space space) {
    const bool self = space == engine::Space::Self;
    // The flags are tested independently: Position | Scale is 5, which shares no bit with Rotation
    // (2), so the rotation is left alone.
    if (HasFlag(constraint, TransformConstraint::Position)) {
        self ? transform.localPosition(target.localPosition()) : transform.position(target.position());
    }
    if (HasFlag(constraint, TransformConstraint::Rotation)) {
        self ? transform.localRotation(target.localRotation()) : transform.rotation(target.rotation());
    }
    if (HasFlag(constraint, TransformConstraint::Scale)) {
        // The space is not consulted here. A target with local scale 2 under a parent scaled by 3
        // gives a local scale of 2, not 6, even for World.
        transform.localScale(target.localScale());
    }
}

void TransformExtensions::CloneRectTransform(engine::RectTransform& rectTransform,
                                             const engine::RectTransform& target) {
    // Only the rect properties are set below; the rotation and the local scale of rectTransform
    // are not touched.
    rectTransform.pivot(target.pivot());
    rectTransform.sizeDelta(target.sizeDelta());
    rectTransform.anchorMin(target.anchorMin());
    rectTransform.anchorMax(target.anchorMax());
    rectTransform.offsetMin(target.offsetMin());
    rectTransform.offsetMax(target.offsetMax());
    rectTransform.anchoredPosition3D(target.anchoredPosition3D());
}

void TransformExtensions::ApplyRectTransformData(engine::RectTransform& rectTransform,
                                                 const RectTransformData& data) {
    data.ApplyDataTo(rectTransform);
}
