/*
 * Computes a rectangle's size and pivot position from its anchors, pivot, size delta and anchored
 * position, and solves the same equations backwards. It is plain arithmetic on one placement, with
 * the parent's size and pivot passed in, so nothing here looks up a hierarchy. The setters write
 * the fields that the next Size or PivotPosition call reads.
 */
#include "engine/ui/RectMath.h"

namespace engine {

Vector2 RectPlacement::Size(const Vector2& parentSize) const {
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Vector2 RectPlacement::PivotPosition(const Vector2& parentSize, const Vector2& parentPivot) const {
    const Vector2 parentMin = -(parentPivot * parentSize);
    const Vector2 refMin = parentMin + anchorMin * parentSize;
    const Vector2 refMax = parentMin + anchorMax * parentSize;
    const Vector2 reference = refMin + (refMax - refMin) * pivot;
    return reference + anchoredPosition;
}

Vector2 RectPlacement::AnchoredFromPivotPosition(const Vector2& local, const Vector2& parentSize,
                                                 const Vector2& parentPivot) const {
    // The anchored position is simply added at the end of PivotPosition, so a copy with it zeroed
    // yields the reference point to subtract.
    RectPlacement zero = *this;
    zero.anchoredPosition = Vector2::zero();
    return local - zero.PivotPosition(parentSize, parentPivot);
}

Vector2 RectPlacement::RectMin(const Vector2& parentSize) const {
    return -(pivot * Size(parentSize));
}

Vector2 RectPlacement::offsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

Vector2 RectPlacement::offsetMax() const {
    return anchoredPosition + sizeDelta * (Vector2::one() - pivot);
}

void RectPlacement::offsetMin(const Vector2& v) {
    // The opposite corner is read first because it is derived from the size delta and anchored
    // position overwritten below.
    const Vector2 max = offsetMax();
    sizeDelta = max - v;
    anchoredPosition = v + sizeDelta * pivot;
}

void RectPlacement::offsetMax(const Vector2& v) {
    const Vector2 min = offsetMin();
    sizeDelta = v - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectPlacement::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
    const bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
    const int axis = horizontal ? 0 : 1;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    const float p = pivot[axis];
    // Right edge, inset 10, size 50, pivot 0.5 gives -35, so the rectangle spans -60 to -10 from
    // that edge.
    anchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - p) : inset + size * p;
}

void RectPlacement::SetSizeWithCurrentAnchors(RectAxis axis, float size, const Vector2& parentSize) {
    const int a = axis == RectAxis::Horizontal ? 0 : 1;
    // The anchor span already supplies part of the size: 150 wanted across a full 200 parent
    // stores -50.
    sizeDelta[a] = size - parentSize[a] * (anchorMax[a] - anchorMin[a]);
}

} // namespace engine
