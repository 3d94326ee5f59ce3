#include "engine/ui/GraphicRaycaster.h"

#include <limits>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(const Vector2& p) const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt) return true;
    return rt->ContainsWorldPoint({p.x, p.y, 0.0f});
}

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

namespace {

// The pointer carried down the hierarchy: its position in each node's local space, and the input
// switches of the canvas groups above. One step per node, no matrix inverses.
struct Probe {
    Vector2 screen;
    // Where the pointer's ray met the canvas plane, and which way it looked.
    Vector3 world;
    Vector3 look = Vector3::forward();
    float distance = 0.0f;
    bool inWorld = false;
    Vector3 local;
    Vector2 parentSize;
    Quaternion rotation;
    bool blocks = true;
};

Vector3 IntoChild(const Transform& child, const Vector3& inParent) {
    const Vector3 moved = Quaternion::Inverse(child.localRotation()) * (inParent - child.localPosition());
    const Vector3& s = child.localScale();
    return {s.x != 0.0f ? moved.x / s.x : 0.0f, s.y != 0.0f ? moved.y / s.y : 0.0f,
            s.z != 0.0f ? moved.z / s.z : 0.0f};
}

struct Walker {
    Canvas& owner;
    bool ignoreReversed;
    BaseRaycaster* module;
    int sortingOrder;
    std::vector<RaycastResult>& results;
    int depth = 0;

    void Visit(Transform& t, Probe probe, bool isRoot) {
        SceneObject& o = t.sceneObject();
        if (!o.activeSelf()) return;
        const auto* rt = detail::ComponentCast<RectTransform>(&t);
        const Vector2 size =
            rt == nullptr ? Vector2::zero() : (isRoot ? rt->rectSize() : rt->SizeIn(probe.parentSize));
        const Vector2 mn = rt == nullptr ? Vector2::zero() : -(rt->pivot() * size);
        const bool inside = probe.local.x >= mn.x && probe.local.y >= mn.y &&
                            probe.local.x <= mn.x + size.x && probe.local.y <= mn.y + size.y;
        bool maskedOut = false;
        Graphic* graphics[4];
        int graphicCount = 0;
        bool moreGraphics = false;
        const int n = o.componentCount();
        // Component 0 is always the transform, never a raycast node.
        for (int i = 1; i < n; ++i) {
            auto* node = detail::ComponentCast<IRaycastNode>(&o.GetComponentAt(i));
            if (node == nullptr) continue;
            if (Canvas* canvas = node->AsCanvas()) {
                if (canvas != &owner && canvas->isActiveAndEnabled()) return; // it hit-tests its own graphics
            } else if (CanvasGroup* g = node->AsCanvasGroup()) {
                if (g->isActiveAndEnabled())
                    probe.blocks = (g->ignoreParentGroups() || probe.blocks) && g->blocksRaycasts();
            } else if (Mask* m = node->AsMask()) {
                const auto* rectMask = dynamic_cast<RectMask2D*>(m);
                const bool hole = m->inverted && rectMask == nullptr;
                bool within = inside;
                if (rectMask != nullptr) {
                    const Vector4& pad = rectMask->padding;
                    within = probe.local.x >= mn.x + pad.x && probe.local.y >= mn.y + pad.y &&
                             probe.local.x <= mn.x + size.x - pad.z && probe.local.y <= mn.y + size.y - pad.w;
                }
                if (m->isActiveAndEnabled() && rt != nullptr && within == hole) maskedOut = true;
            } else if (Graphic* gr = node->AsGraphic()) {
                if (graphicCount < 4)
                    graphics[graphicCount++] = gr;
                else
                    moreGraphics = true;
            }
        }
        const auto test = [&](Graphic* g) {
            if (!g->isActiveAndEnabled()) return;
            const int d = depth++;
            if (maskedOut || !probe.blocks || !g->raycastTarget() || rt == nullptr) return;
            const Vector4& pad = g->raycastPadding();
            const Vector3& p = probe.local;
            if (p.x < mn.x + pad.x || p.y < mn.y + pad.y || p.x > mn.x + size.x - pad.z ||
                p.y > mn.y + size.y - pad.w)
                return;
            if (ignoreReversed && Vector3::Dot(probe.rotation * Vector3::forward(), probe.look) <= 0.0f)
                return;
            RaycastResult r;
            r.gameObject = &o;
            r.module = module;
            r.sortingOrder = sortingOrder;
            r.depth = d;
            r.screenPosition = probe.screen;
            r.distance = probe.distance;
            // The event system sorts hits of this order after every screen hit, nearest first.
            if (probe.inWorld) r.sortingOrder = std::numeric_limits<int>::min();
            results.push_back(r);
        };
        for (int i = 0; i < graphicCount; ++i)
            test(graphics[i]);
        if (moreGraphics) {
            int seen = 0;
            for (int i = 1; i < n; ++i)
                if (auto* node = dynamic_cast<IRaycastNode*>(&o.GetComponentAt(i)))
                    if (Graphic* g = node->AsGraphic(); g != nullptr && seen++ >= 4) test(g);
        }
        if (maskedOut) return; // nothing below can be hit
        for (Transform* child : t.children()) {
            Probe next = probe;
            next.local = IntoChild(*child, probe.local);
            next.rotation = probe.rotation * child->localRotation();
            next.parentSize = size;
            Visit(*child, next, false);
        }
    }
};

} // namespace

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c != nullptr ? RectTransformUtility::EventCamera(*c) : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    // Canvas groups above the canvas still count; start from its own world frame.
    Probe probe;
    probe.screen = e.position;
    probe.world = {e.position.x, e.position.y, 0.0f};
    if (c->rootCanvas().renderMode() == RenderMode::WorldSpace) {
        // A world canvas is hit where the pointer's ray through its camera meets its plane.
        const Camera* camera = eventCamera();
        if (camera == nullptr || !camera->isActiveAndEnabled()) return;
        const Vector3 viewport = camera->ScreenToViewportPoint({e.position.x, e.position.y, 0.0f});
        if (viewport.x < 0.0f || viewport.y < 0.0f || viewport.x > 1.0f || viewport.y > 1.0f) return;
        const Ray ray = camera->ScreenPointToRay({e.position.x, e.position.y, 0.0f});
        const Plane plane(transform().rotation() * Vector3::back(), transform().position());
        float enter = 0.0f;
        if (!plane.Raycast(ray, enter) || enter > camera->farClipPlane()) return;
        probe.world = ray.GetPoint(enter);
        probe.look = ray.direction();
        probe.distance = enter;
        probe.inWorld = true;
    }
    probe.local = transform().InverseTransformPoint(probe.world);
    probe.rotation = transform().rotation();
    probe.blocks =
        transform().parent() == nullptr || CanvasGroup::EffectiveBlocksRaycasts(*transform().parent());
    Walker walker{*c, ignoreReversedGraphics, this, c->EffectiveSortingOrder(), results};
    walker.Visit(transform(), probe, true);
}

} // namespace engine
