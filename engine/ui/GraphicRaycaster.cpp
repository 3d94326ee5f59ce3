#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Mask::IsRaycastLocationValid(const Vector2& p) const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt) return true;
    return rt->ContainsWorldPoint({p.x, p.y, 0.0f});
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

namespace {

bool PassesMasks(const Transform& t, const Vector2& p) {
    for (const Transform* a = &t; a != nullptr; a = a->parent())
        for (auto* m : a->GetComponents<Mask>())
            if (m->isActiveAndEnabled() && !m->IsRaycastLocationValid(p)) return false;
    return true;
}

bool FacesViewer(const Transform& t) {
    return Vector3::Dot(t.forward(), Vector3::forward()) > 0.0f;
}

void Visit(Transform& t, Canvas& owner, const Vector2& p, bool ignoreReversed, BaseRaycaster* module, int& depth,
           std::vector<RaycastResult>& results) {
    if (!t.sceneObject().activeInHierarchy()) return;
    if (auto* c = t.GetComponent<Canvas>(); c != nullptr && c != &owner && c->isActiveAndEnabled()) return;
    for (auto* g : t.GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        const int d = depth++;
        if (!g->raycastTarget() || !g->Raycast(p)) continue;
        if (ignoreReversed && !FacesViewer(t)) continue;
        if (!PassesMasks(t, p) || !CanvasGroup::EffectiveBlocksRaycasts(t)) continue;
        RaycastResult r;
        r.gameObject = &t.sceneObject();
        r.module = module;
        r.sortingOrder = owner.EffectiveSortingOrder();
        r.depth = d;
        r.screenPosition = p;
        results.push_back(r);
    }
    for (Transform* child : t.children()) Visit(*child, owner, p, ignoreReversed, module, depth, results);
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    int depth = 0;
    Visit(transform(), *c, e.position, ignoreReversedGraphics, this, depth, results);
}

}  // namespace engine
