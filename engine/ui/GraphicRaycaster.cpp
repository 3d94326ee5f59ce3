/*
 * Finds which graphics of one canvas lie under the pointer. Collect flattens the canvas's object
 * tree into m_Nodes, parents before children, and Rebuild redoes that when the content or switch
 * versions move. Raycast walks the flat list, deriving the pointer's local position on each node
 * from its parent's entry in m_Probes and jumping over subtrees that a mask closes. On a screen
 * canvas it keeps the hits, and AnswerHolds lets the next call at the same position reuse them.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/math/Plane.h"
#include "engine/math/SameBits.h"
#include "engine/object/HierarchyHooks.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// An object without a RectTransform has no rectangle to fall outside of, so it lets the point
// through.
bool Mask::IsRaycastLocationValid(const Vector2& p) const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt) return true;
    return rt->ContainsWorldPoint({p.x, p.y, 0.0f});
}

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

namespace {

// The pointer as the canvas sees it: on a world canvas, where its ray met the canvas plane and which way
// it looked.
struct PointerOnCanvas {
    Vector2 screen;
    Vector3 world;
    Vector3 look = Vector3::forward();
    float distance = 0.0f;
    bool inWorld = false;
};

// Undoes the child's position, then its rotation, then its scale. With position (10, 0, 0), no
// rotation and scale 2, the parent-space point (30, 0, 0) becomes (10, 0, 0). An axis scaled to
// zero yields 0 instead of a division by zero.
Vector3 IntoChild(const Transform& child, const Vector3& inParent) {
    const Vector3 moved = Quaternion::Inverse(child.localRotation()) * (inParent - child.localPosition());
    const Vector3& s = child.localScale();
    return {s.x != 0.0f ? moved.x / s.x : 0.0f, s.y != 0.0f ? moved.y / s.y : 0.0f,
            s.z != 0.0f ? moved.z / s.z : 0.0f};
}

} // namespace

// Walks the canvas's tree once, as the hit test would: an inactive object or one with a canvas of its
// own (that hit-tests its own graphics) is left out with everything below it; canvas groups turn
// blocking off below them; every active graphic takes the next place in the draw order. An object is
// kept when a graphic on it can be hit, when it has an active mask over graphics, or when it leads to
// such an object.
void GraphicRaycaster::Collect(Transform& t, Canvas& owner, bool blocks, int parent, int& depth) {
    SceneObject& o = t.sceneObject();
    if (!o.activeSelf()) return;
    const auto* rt = detail::ComponentCast<RectTransform>(&t);
    // Remembered so that drop can take back just what this object added to the shared arrays.
    const std::size_t firstMask = m_Masks.size();
    const std::size_t firstTarget = m_Targets.size();
    const auto drop = [&] {
        m_Masks.resize(firstMask);
        m_Targets.resize(firstTarget);
    };
    const int n = o.componentCount();
    // Component 0 is always the transform, never a raycast node.
    for (int i = 1; i < n; ++i) {
        auto* node = detail::ComponentCast<IRaycastNode>(&o.GetComponentAt(i));
        if (node == nullptr) continue;
        if (Canvas* canvas = node->AsCanvas()) {
            if (canvas != &owner && canvas->isActiveAndEnabled()) {
                // The nested canvas may sit after other components, whose masks and graphics are
                // already in the arrays. No depth has been given out yet, so this object leaves no
                // gap in the draw order.
                drop();
                return;
            }
        } else if (CanvasGroup* g = node->AsCanvasGroup()) {
            // A group that ignores its parents discards the inherited answer but still applies its
            // own. `blocks` is a copy, so the result reaches the children of this object and not
            // its siblings.
            if (g->isActiveAndEnabled()) blocks = (g->ignoreParentGroups() || blocks) && g->blocksRaycasts();
        } else if (Mask* m = node->AsMask()) {
            if (m->isActiveAndEnabled() && rt != nullptr)
                m_Masks.push_back({m, dynamic_cast<RectMask2D*>(m) != nullptr, false, {}});
        } else if (Graphic* gr = node->AsGraphic()) {
            // Placed once the canvas groups of this object are all read.
            if (gr->isActiveAndEnabled()) m_Targets.push_back({gr, 0, {}});
        }
    }
    std::size_t kept = firstTarget;
    // Each active graphic uses up a depth, even one that cannot be hit. Of three graphics whose
    // second is no raycast target, the first and third stay with depths 0 and 2. The survivors are
    // moved down in place, which works because `kept` never passes `i`.
    for (std::size_t i = firstTarget; i < m_Targets.size(); ++i) {
        HitTarget target = m_Targets[i];
        target.depth = depth++;
        if (blocks && target.graphic->raycastTarget() && rt != nullptr) m_Targets[kept++] = target;
    }
    m_Targets.resize(kept);
    // The node goes in before its children so that they can name it as their parent by index.
    const int index = static_cast<int>(m_Nodes.size());
    HitNode self;
    self.transform = &t;
    self.rect = rt;
    self.parent = parent;
    self.firstMask = static_cast<int>(firstMask);
    self.maskCount = static_cast<int>(m_Masks.size() - firstMask);
    self.firstTarget = static_cast<int>(firstTarget);
    self.targetCount = static_cast<int>(kept - firstTarget);
    m_Nodes.push_back(self);
    const int depthBefore = depth;
    for (Transform* child : t.children())
        Collect(*child, owner, blocks, index, depth);
    // Looked up again by index, because the recursion may have grown m_Nodes and moved its
    // elements.
    HitNode& done = m_Nodes[static_cast<std::size_t>(index)];
    done.hiddenGraphics = depth - depthBefore;
    done.end = static_cast<int>(m_Nodes.size());
    const bool leads = done.end > index + 1;
    // A node without targets or kept descendants still matters if its masks can hide graphics,
    // since Raycast must subtract those from later depths. Otherwise it is the last entry here, so
    // pop_back removes this node and no other.
    if (done.targetCount == 0 && !leads && (done.maskCount == 0 || done.hiddenGraphics == 0)) {
        m_Nodes.pop_back();
        drop();
    }
}

void GraphicRaycaster::Rebuild(Canvas& owner) {
    m_Nodes.clear();
    m_Masks.clear();
    m_Targets.clear();
    // Canvas groups above the canvas still count.
    const bool blocks =
        transform().parent() == nullptr || CanvasGroup::EffectiveBlocksRaycasts(*transform().parent());
    int depth = 0;
    Collect(transform(), owner, blocks, -1, depth);
    // Probes run parallel to the nodes: Raycast uses one index for both.
    m_Probes.resize(m_Nodes.size());
    // The stored hits and recorded settings belong to the old arrays.
    m_HasAnswer = false;
    m_BuiltFor = &owner;
    m_BuiltContent = detail::SceneContentVersion();
    m_BuiltSwitches = detail::UiSwitchesVersion();
}

namespace {

std::uint64_t SizeVersionOf(const Transform& t) {
    const auto* rt = detail::ComponentCast<RectTransform>(const_cast<Transform*>(&t));
    return rt != nullptr ? rt->sizeVersion() : 0;
}

} // namespace

bool GraphicRaycaster::AnswerHolds(const Vector2& position) const {
    // The cheap comparisons come first; the loops over nodes, masks and targets run only if these
    // pass.
    if (!m_HasAnswer || !(m_AnswerAt == position) || m_AnswerIgnoresReversed != ignoreReversedGraphics)
        return false;
    if (m_AnswerPose != transform().poseVersion() || m_AnswerSize != SizeVersionOf(transform())) return false;
    const auto [local, shape] = NodeVersions();
    if (local != m_AnswerLocal || shape != m_AnswerShape) return false;
    for (const HitMask& mask : m_Masks) {
        if (mask.inverted != mask.mask->inverted) return false;
        if (mask.rect && !SameBits(mask.padding, static_cast<const RectMask2D*>(mask.mask)->padding))
            return false;
    }
    for (const HitTarget& target : m_Targets)
        if (!SameBits(target.padding, target.graphic->raycastPadding())) return false;
    return true;
}

// Covers the kept nodes only, so moving an object that Collect pruned does not discard the stored
// answer.
std::pair<std::uint64_t, std::uint64_t> GraphicRaycaster::NodeVersions() const {
    std::uint64_t local = 0, shape = 0;
    for (const HitNode& node : m_Nodes) {
        local = std::max(local, node.transform->localVersion());
        if (node.rect != nullptr) shape = std::max(shape, node.rect->shapeVersion());
    }
    return {local, shape};
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c != nullptr ? RectTransformUtility::EventCamera(*c) : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
    // The component lookup is repeated only when the scene content version has moved, not on each
    // hit test.
    if (m_CanvasVersion != detail::SceneContentVersion()) {
        m_Canvas = canvas();
        m_CanvasVersion = detail::SceneContentVersion();
    }
    Canvas* c = m_Canvas;
    if (!c || !c->isActiveAndEnabled()) return;
    PointerOnCanvas probe;
    probe.screen = e.position;
    probe.world = {e.position.x, e.position.y, 0.0f};
    // The render mode is read from the root canvas, so a nested canvas follows the mode of the one
    // it sits in.
    if (c->rootCanvas().renderMode() == RenderMode::WorldSpace) {
        // A world canvas is hit where the pointer's ray through its camera meets its plane.
        const Camera* camera = eventCamera();
        if (camera == nullptr || !camera->isActiveAndEnabled()) return;
        const Vector3 viewport = camera->ScreenToViewportPoint({e.position.x, e.position.y, 0.0f});
        if (viewport.x < 0.0f || viewport.y < 0.0f || viewport.x > 1.0f || viewport.y > 1.0f) return;
        const Ray ray = camera->ScreenPointToRay({e.position.x, e.position.y, 0.0f});
        // The plane passes through the canvas's position, with its normal along the canvas's
        // rotated back direction.
        const Plane plane(transform().rotation() * Vector3::back(), transform().position());
        float enter = 0.0f;
        // `enter` is the distance along the ray, so a canvas plane beyond the camera's far clip
        // distance takes no hits.
        if (!plane.Raycast(ray, enter) || enter > camera->farClipPlane()) return;
        probe.world = ray.GetPoint(enter);
        probe.look = ray.direction();
        probe.distance = enter;
        probe.inWorld = true;
    }
    // Must come before AnswerHolds, which reads masks, graphics and transforms through the
    // pointers held in the arrays.
    if (m_BuiltFor != c || m_BuiltContent != detail::SceneContentVersion() ||
        m_BuiltSwitches != detail::UiSwitchesVersion())
        Rebuild(*c);
    if (m_Nodes.empty()) return;
    const int sortingOrder = c->EffectiveSortingOrder();
    if (!probe.inWorld && AnswerHolds(e.position)) {
        // Works on copies. The sorting order is filled in afresh because AnswerHolds does not
        // compare it.
        for (RaycastResult r : m_Answer) {
            r.sortingOrder = sortingOrder;
            r.screenPosition = probe.screen;
            results.push_back(r);
        }
        return;
    }
    // The caller's list may already hold other hits; only those from this index on belong to this
    // answer.
    const std::size_t firstResult = results.size();
    const Vector3& look = probe.look;
    // Graphics below a mask that leaves the pointer out take no place in the draw order.
    int hidden = 0;
    const int count = static_cast<int>(m_Nodes.size());
    // No step in the loop header: the body moves on either by one node or past a whole subtree.
    for (int i = 0; i < count;) {
        const HitNode& node = m_Nodes[static_cast<std::size_t>(i)];
        HitProbe& at = m_Probes[static_cast<std::size_t>(i)];
        const RectTransform* rt = node.rect;
        if (node.parent < 0) {
            // The matrix and rotation of the canvas are recomputed only when its pose version
            // differs from the one they were read at.
            if (const std::uint64_t pose = transform().poseVersion(); pose != m_PoseVersion) {
                m_WorldToLocal = transform().worldToLocalMatrix();
                m_Rotation = transform().rotation();
                m_PoseVersion = pose;
            }
            at.local = m_WorldToLocal.MultiplyPoint3x4(probe.world);
            at.rotation = m_Rotation;
            at.size = rt == nullptr ? Vector2::zero() : rt->rectSize();
        } else {
            // The parent's probe was filled earlier in this same walk: parents precede children,
            // and a subtree whose root is masked out is skipped whole, so no node is reached with
            // a stale parent.
            const HitProbe& above = m_Probes[static_cast<std::size_t>(node.parent)];
            at.local = IntoChild(*node.transform, above.local);
            at.rotation = above.rotation * node.transform->localRotation();
            at.size = rt == nullptr ? Vector2::zero() : rt->SizeIn(above.size);
        }
        const Vector2 size = at.size;
        const Vector3& p = at.local;
        // Lower-left corner in local space, where the pivot is the origin. Size (100, 40) with
        // pivot (0.5, 0.5) gives (-50, -20), so the rectangle reaches to (50, 20). A plain
        // transform has an empty rectangle at its origin.
        const Vector2 mn = rt == nullptr ? Vector2::zero() : -(rt->pivot() * size);
        const bool inside = p.x >= mn.x && p.y >= mn.y && p.x <= mn.x + size.x && p.y <= mn.y + size.y;
        bool maskedOut = false;
        for (int m = node.firstMask; m < node.firstMask + node.maskCount; ++m) {
            const HitMask& mask = m_Masks[static_cast<std::size_t>(m)];
            // A hole rejects points inside it and an ordinary mask rejects points outside, so in
            // both cases the pointer is masked out when `within` equals `hole`. For a RectMask2D
            // `hole` stays false whatever `inverted` says.
            const bool hole = mask.mask->inverted && !mask.rect;
            bool within = inside;
            if (mask.rect) {
                const Vector4& pad = static_cast<const RectMask2D*>(mask.mask)->padding;
                within = p.x >= mn.x + pad.x && p.y >= mn.y + pad.y && p.x <= mn.x + size.x - pad.z &&
                         p.y <= mn.y + size.y - pad.w;
            }
            if (within == hole) maskedOut = true;
        }
        // One refusing mask is enough. The object's own graphics are skipped too, but they keep
        // their place in the order, as hiddenGraphics counts only those below.
        if (maskedOut) { // nothing on it or below it can be hit
            hidden += node.hiddenGraphics;
            i = node.end;
            continue;
        }
        for (int g = node.firstTarget; g < node.firstTarget + node.targetCount; ++g) {
            const HitTarget& target = m_Targets[static_cast<std::size_t>(g)];
            const Vector4& pad = target.graphic->raycastPadding();
            if (p.x < mn.x + pad.x || p.y < mn.y + pad.y || p.x > mn.x + size.x - pad.z ||
                p.y > mn.y + size.y - pad.w)
                continue;
            // A graphic facing the way the pointer looks gives a positive dot product. Turned 180
            // degrees about its vertical axis on an unrotated screen canvas it gives -1, and
            // edge-on 0; both count as reversed.
            if (ignoreReversedGraphics && Vector3::Dot(at.rotation * Vector3::forward(), look) <= 0.0f)
                continue;
            RaycastResult r;
            r.gameObject = &node.transform->sceneObject();
            r.module = this;
            r.sortingOrder = sortingOrder;
            // With 3 graphics left out by masks earlier in the walk, a target built with depth 7
            // reports 4.
            r.depth = target.depth - hidden;
            r.screenPosition = probe.screen;
            r.distance = probe.distance;
            // The event system sorts hits of this order after every screen hit, nearest first.
            if (probe.inWorld) r.sortingOrder = std::numeric_limits<int>::min();
            results.push_back(r);
        }
        ++i;
    }
    // World-space hits also depend on the camera, which AnswerHolds does not compare, so they are
    // not kept. An empty screen answer is kept like any other.
    m_HasAnswer = !probe.inWorld;
    if (!m_HasAnswer) return;
    // What the walk read, so that the next hit test at this position can tell nothing moved.
    m_Answer.assign(results.begin() + static_cast<std::ptrdiff_t>(firstResult), results.end());
    m_AnswerAt = e.position;
    m_AnswerPose = transform().poseVersion();
    m_AnswerSize = SizeVersionOf(transform());
    m_AnswerIgnoresReversed = ignoreReversedGraphics;
    std::tie(m_AnswerLocal, m_AnswerShape) = NodeVersions();
    for (HitMask& mask : m_Masks) {
        mask.inverted = mask.mask->inverted;
        if (mask.rect) mask.padding = static_cast<const RectMask2D*>(mask.mask)->padding;
    }
    for (HitTarget& target : m_Targets)
        target.padding = target.graphic->raycastPadding();
}

} // namespace engine
