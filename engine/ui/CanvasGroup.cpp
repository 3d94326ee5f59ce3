/*
 * Works out the alpha and input switches that apply to a transform by walking from it up to the
 * root. The three queries share that walk and differ only in how they fold each enabled group into
 * the result. With no group found, alpha is 1 and both switches are on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {

// Every control asks each frame (Selectable::Update), so the walk reads the component lists in place.
template <class F> void Walk(const Transform& t, F&& visit) {
    for (const Transform* p = &t; p != nullptr; p = p->parent()) {
        bool stop = false;
        const SceneObject& o = p->sceneObject();
        const int n = o.componentCount();
        for (int i = 1; i < n; ++i) { // component 0 is the transform
            Component& c = o.GetComponentAt(i);
            auto* g = c.IsAlive() ? detail::ComponentCast<CanvasGroup>(&c) : nullptr;
            if (g == nullptr || !g->isActiveAndEnabled()) continue;
            visit(*g);
            // The ignoring group itself still counts, and so do the others on its object, as the
            // walk stops only after the whole component list.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const Transform& t) {
    float a = 1.0f;
    // Two nested groups at 0.5 give 0.25.
    Walk(t, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const Transform& t) {
    bool on = true;
    Walk(t, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Transform& t) {
    bool on = true;
    Walk(t, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

} // namespace engine
