#pragma once
#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectMath.h"

namespace engine {

// The transform of a UI object: a rectangle placed in its parent's rectangle by anchors, pivot,
// size delta and anchored position (see RectPlacement). The anchored position is read from the
// local position each time, so moving the transform moves the rectangle; a change of this
// rectangle's size keeps its children's anchored positions (they move with their anchors).
// A parent that is not a rect transform counts as a rectangle of size zero. Added with
// AddComponent<RectTransform>(), it replaces the object's plain transform.
class RectTransform : public Transform {
public:
    static void Reflect(TypeBuilder<RectTransform>& t);
    RectTransform() = default;

    Vector2 anchorMin() const { return m_AnchorMin; }
    void anchorMin(const Vector2& v);
    Vector2 anchorMax() const { return m_AnchorMax; }
    void anchorMax(const Vector2& v);
    Vector2 pivot() const { return m_Pivot; }
    void pivot(const Vector2& v);
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void sizeDelta(const Vector2& v);
    Vector2 anchoredPosition() const;
    void anchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const;
    void anchoredPosition3D(const Vector3& v);
    Vector2 offsetMin() const { return Current().offsetMin(); }
    void offsetMin(const Vector2& v);
    Vector2 offsetMax() const { return Current().offsetMax(); }
    void offsetMax(const Vector2& v);

    // The rectangle in its own space: min corner (-pivot * size) and size.
    Vector2 rectMin() const;
    Vector2 rectSize() const;
    // The size this rectangle has inside a parent of the given size (no parent lookup).
    Vector2 SizeIn(const Vector2& parentSize) const { return Stored().Size(parentSize); }
    Rect rect() const { return Rect(rectMin(), rectSize()); }
    float width() const { return rectSize().x; }
    float height() const { return rectSize().y; }

    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    // True when a world point, seen along the rectangle's normal, falls inside it.
    bool ContainsWorldPoint(const Vector3& world) const;
    // Size of the parent's rectangle (zero when the parent is not a rect transform and no driver set one).
    Vector2 parentSize() const;
    Vector2 parentPivot() const;

    // A root rectangle whose size something else decides (a canvas: the screen).
    void DriveRootSize(const Vector2& size);
    // Ends that: the rectangle keeps its last driven size as its own (`sizeDelta`) and takes sizes
    // from code again.
    void ReleaseRootSize();

    // The whole placement at once (layout writes it).
    RectPlacement placement() const { return Current(); }
    void placement(const RectPlacement& p);

    // Changes of the rectangle's shape, without reading it back: every change of the anchors, pivot,
    // size delta or driven root size takes a new number from one process-wide count (its place moves
    // the transform's own version). `sizeVersion()` is the largest of this rectangle and the rectangles
    // above it that its size is read from: while it and `poseVersion()` stay, so do its size and corners.
    std::uint64_t shapeVersion() const noexcept { return m_ShapeVersion; }
    std::uint64_t sizeVersion() const;

protected:
    void OnParentChanged() override;
    void TakeOver(Transform& previous) override;

private:
    RectPlacement Current() const;
    void Apply(const RectPlacement& next);

    // The placement without its anchored position (that lives in the local position).
    RectPlacement Stored() const;
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100.0f, 100.0f};
    bool m_HasRootSize = false;
    Vector2 m_RootSize;
    void Reshaped() noexcept { m_ShapeVersion = ++s_ShapeVersions; }
    static inline std::uint64_t s_ShapeVersions = 0;
    std::uint64_t m_ShapeVersion = ++s_ShapeVersions;
};

} // namespace engine
