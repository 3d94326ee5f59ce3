/*
 * Keeps a UI rectangle's anchors, pivot and size delta, and derives its anchored position from the
 * transform's local position whenever it is asked for. Most shape setters take the current
 * placement, change one part and hand it to Apply, which stores it, moves the transform and marks
 * layout. Sizes are resolved by walking up through rect transform parents to a root, whose size
 * may be driven from outside. Since descendants hold local positions, a shape change must capture
 * their anchored positions first and restore them afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

// Layout reads its parent's rect on every size and position read: a remembered cast, not a dynamic_cast.
const RectTransform* AsRect(const Transform* t) {
    return t != nullptr ? detail::ComponentCast<RectTransform>(const_cast<Transform*>(t)) : nullptr;
}

} // namespace

// Recurses through rectSize(), so a deep rectangle is resolved from its topmost rect ancestor
// down. For a driven root the driven size stands in for the missing parent.
Vector2 RectTransform::parentSize() const {
    if (const auto* rt = AsRect(parent())) return rt->rectSize();
    return m_HasRootSize ? m_RootSize : Vector2::zero();
}

Vector2 RectTransform::parentPivot() const {
    if (const auto* rt = AsRect(parent())) return rt->pivot();
    // A root's "parent" is the area it is sized to, centred on the origin.
    return {0.5f, 0.5f};
}

RectPlacement RectTransform::Current() const {
    RectPlacement c = Stored();
    c.anchoredPosition = Vector2::zero();
    // The local position is the single source for the anchored position, so moving the transform
    // directly shows up here without any bookkeeping.
    const Vector2 local{localPosition().x, localPosition().y};
    c.anchoredPosition = c.AnchoredFromPivotPosition(local, parentSize(), parentPivot());
    return c;
}

Vector2 RectTransform::rectSize() const {
    // A driven size counts only while there is no rect transform parent. Under one, the flag may
    // still be set but the anchors decide.
    if (m_HasRootSize && AsRect(parent()) == nullptr) return m_RootSize;
    return Stored().Size(parentSize());
}

std::uint64_t RectTransform::sizeVersion() const {
    std::uint64_t version = m_ShapeVersion;
    // All shape versions come from one rising counter, so reshaping any rectangle in this chain
    // makes its number the largest and changes the result. The walk ends at the first parent that
    // is not a rect transform, just as the size lookup does.
    for (const RectTransform* at = AsRect(parent()); at != nullptr; at = AsRect(at->parent()))
        version = at->m_ShapeVersion > version ? at->m_ShapeVersion : version;
    return version;
}

Vector2 RectTransform::rectMin() const {
    return -(m_Pivot * rectSize());
}

RectPlacement RectTransform::Stored() const {
    RectPlacement c;
    c.anchorMin = m_AnchorMin;
    c.anchorMax = m_AnchorMax;
    c.pivot = m_Pivot;
    c.sizeDelta = m_SizeDelta;
    c.anchoredPosition = Vector2::zero();
    return c;
}

namespace {

using Captured = std::vector<std::pair<RectTransform*, Vector2>>;

// Anchored positions of every rect transform below `t`, parents before children.
void Capture(const Transform& t, Captured& out) {
    // Plain transforms in between are not recorded but are still descended into, since rect
    // transforms may sit below them.
    for (Transform* child : t.children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) out.emplace_back(rt, rt->anchoredPosition());
        Capture(*child, out);
    }
}

void Restore(const Captured& captured) {
    // Each write works out a new local position from the parent's size and pivot as they are now,
    // so this must run after the new shape is stored.
    for (const auto& [rt, ap] : captured)
        rt->anchoredPosition(ap);
}

} // namespace

void RectTransform::Apply(const RectPlacement& next) {
    // Descendants keep their anchored positions through a change of this rectangle.
    const bool resized = !(next.anchorMin == m_AnchorMin) || !(next.anchorMax == m_AnchorMax) ||
                         !(next.pivot == m_Pivot) || !(next.sizeDelta == m_SizeDelta);
    Captured below;
    // Must come before the fields change, because anchored positions are computed from the old
    // size. For example, a child anchored to the right edge of a parent 100 wide, with centred
    // pivots and anchored position 0, has local x 50. After widening the parent to 200, restoring
    // 0 puts it at 100.
    Capture(*this, below);
    m_AnchorMin = next.anchorMin;
    m_AnchorMax = next.anchorMax;
    m_Pivot = next.pivot;
    m_SizeDelta = next.sizeDelta;
    // A pure move leaves the shape version and the layout alone.
    if (resized) Reshaped();
    if (resized && isAttached()) LayoutRebuilder::MarkLayoutForRebuild(*this);
    const Vector3 lp = localPosition();
    const Vector2 pos = next.PivotPosition(parentSize(), parentPivot());
    // The local position is written only when x or y differs, and z is carried over because a
    // placement has no depth.
    if (pos.x != lp.x || pos.y != lp.y) localPosition({pos.x, pos.y, lp.z});
    Restore(below);
}

void RectTransform::placement(const RectPlacement& p) {
    Apply(p);
}

void RectTransform::anchorMin(const Vector2& v) {
    // Starts from the live anchored position, which is then held while the anchor changes, so the
    // rectangle itself can move. In a parent 200 wide with everything centred, taking the lower
    // anchor from 0.5 to 0 shifts local x from 0 to -50 and widens the rectangle by 100.
    RectPlacement c = Current();
    c.anchorMin = v;
    Apply(c);
}

void RectTransform::anchorMax(const Vector2& v) {
    RectPlacement c = Current();
    c.anchorMax = v;
    Apply(c);
}

void RectTransform::pivot(const Vector2& v) {
    RectPlacement c = Current();
    c.pivot = v;
    Apply(c);
}

void RectTransform::sizeDelta(const Vector2& v) {
    RectPlacement c = Current();
    c.sizeDelta = v;
    Apply(c);
}

Vector2 RectTransform::anchoredPosition() const {
    return Current().anchoredPosition;
}

void RectTransform::anchoredPosition(const Vector2& v) {
    // The stored shape is enough, as the anchored position is replaced anyway. Only the local
    // position changes, so descendants need no capture and layout is not marked.
    RectPlacement c = Stored();
    c.anchoredPosition = v;
    const Vector2 pos = c.PivotPosition(parentSize(), parentPivot());
    localPosition({pos.x, pos.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::anchoredPosition3D(const Vector3& v) {
    RectPlacement c = Stored();
    c.anchoredPosition = {v.x, v.y};
    const Vector2 pos = c.PivotPosition(parentSize(), parentPivot());
    localPosition({pos.x, pos.y, v.z});
}

void RectTransform::offsetMin(const Vector2& v) {
    RectPlacement c = Current();
    c.offsetMin(v);
    Apply(c);
}

void RectTransform::offsetMax(const Vector2& v) {
    RectPlacement c = Current();
    c.offsetMax(v);
    Apply(c);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    RectPlacement c = Current();
    c.SetInsetAndSizeFromParentEdge(edge, inset, size);
    Apply(c);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    RectPlacement c = Current();
    c.SetSizeWithCurrentAnchors(axis, size, parentSize());
    Apply(c);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const Vector2 mn = rectMin();
    const Vector2 mx = mn + rectSize();
    corners[0] = {mn.x, mn.y, 0.0f};
    corners[1] = {mn.x, mx.y, 0.0f};
    corners[2] = {mx.x, mx.y, 0.0f};
    corners[3] = {mx.x, mn.y, 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners)
        c = m.MultiplyPoint3x4(c);
}

bool RectTransform::ContainsWorldPoint(const Vector3& world) const {
    const Vector3 local = InverseTransformPoint(world);
    const Vector2 mn = rectMin();
    const Vector2 size = rectSize();
    // Local z is ignored, so points off the plane count too, and points exactly on an edge are
    // inside.
    return local.x >= mn.x && local.y >= mn.y && local.x <= mn.x + size.x && local.y <= mn.y + size.y;
}

void RectTransform::DriveRootSize(const Vector2& size) {
    // Repeating the same size returns early, so it neither takes a new shape version nor marks the
    // layout again.
    if (m_HasRootSize && m_RootSize.x == size.x && m_RootSize.y == size.y) return;
    Captured below;
    Capture(*this, below);
    m_HasRootSize = true;
    m_RootSize = size;
    Reshaped();
    Restore(below);
    if (isAttached()) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::ReleaseRootSize() {
    if (!m_HasRootSize) return;
    // Read while the flag is still set, otherwise the driven size would already be lost.
    const Vector2 size = rectSize();
    Captured below;
    Capture(*this, below);
    m_HasRootSize = false;
    // Without a driver a root's parent area is empty, so its size is its size delta alone.
    const Vector2 anchorSpan = m_AnchorMax - m_AnchorMin;
    // The flag has to be cleared by now. With full-span anchors and a driven size of 800,
    // parentSize() would otherwise still return 800 and leave a size delta of 0 instead of 800.
    m_SizeDelta = size - anchorSpan * parentSize();
    Reshaped();
    Restore(below);
    if (isAttached()) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnParentChanged() {}

void RectTransform::TakeOver(Transform& previous) {
    Transform::TakeOver(previous);
}

} // namespace engine
