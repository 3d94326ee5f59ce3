#include "engine/ui/CanvasGroup.h"

#include "engine/object/Transform.h"

namespace engine {
namespace {

template <class F> void Walk(const Transform& t, F&& visit) {
    for (const Transform* p = &t; p != nullptr; p = p->parent()) {
        bool stop = false;
        for (auto* g : p->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            visit(*g);
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const Transform& t) {
    float a = 1.0f;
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
