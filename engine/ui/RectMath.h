#pragma once
#include "engine/math/Vector2.h"

namespace engine {

enum class RectEdge { Left, Right, Top, Bottom };
enum class RectAxis { Horizontal, Vertical };

// The placement of a UI rectangle inside its parent's rectangle. Coordinates are the parent's
// local space, whose origin is the parent's pivot. Anchors are fractions of the parent rectangle;
// the pivot is a fraction of the rectangle itself; the anchored position is the pivot's offset
// from the anchor reference point (the anchors' rectangle interpolated by the pivot).
struct RectPlacement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // Own size given the parent's size: anchor span times parent size plus the size delta.
    Vector2 Size(const Vector2& parentSize) const;
    // The pivot's position in the parent's space (parent rectangle min at -parentPivot*parentSize).
    Vector2 PivotPosition(const Vector2& parentSize, const Vector2& parentPivot) const;
    // Inverse of PivotPosition: the anchored position that puts the pivot at `local`.
    Vector2 AnchoredFromPivotPosition(const Vector2& local, const Vector2& parentSize,
                                      const Vector2& parentPivot) const;
    // Rectangle min corner in own space: -pivot * size.
    Vector2 RectMin(const Vector2& parentSize) const;

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    // Moving one corner keeps the other where it is.
    void offsetMin(const Vector2& v);
    void offsetMax(const Vector2& v);

    // Anchors one edge of the parent, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Gives the rectangle `size` along an axis under the current anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size, const Vector2& parentSize);
};

} // namespace engine
