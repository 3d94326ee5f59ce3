/*
 * Drives a canvas group's alpha and input flags for showing and hiding. Awake sets the resting
 * state directly, without events; each later operation goes through Fade, which replaces the
 * running tween with a new one. Without a group both do nothing, and no event is raised.
 */
#include "ui/visibility/CanvasGroupVisibility.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweenShortcuts.h"
#include "ui/visibility/VisibilityMethods.h"
#include "ui/visibility/WhileAlive.h"

namespace Corvane {

void CanvasGroupVisibility::Awake() {
    engine::CanvasGroup* group = m_CanvasGroup.get();
    if (group == nullptr) {
        return;
    }
    group->alpha(m_ShowByDefault ? 1.0f : 0.0f);
    group->blocksRaycasts(m_ShowByDefault);
    group->interactable(m_ShowByDefault);
}

void CanvasGroupVisibility::Fade(bool show, float duration) {
    engine::CanvasGroup* group = m_CanvasGroup.get();
    if (group == nullptr) {
        return;
    }
    // Has to precede DOFade, or it would kill the new fade as well.
    engine::DOKill(*group);
    group->blocksRaycasts(show);
    group->interactable(show);
    // These refer to members, not locals, so the callbacks may use them after Fade returns while
    // the component lives.
    SubscriptionEvent& start = show ? onStartShow : onStartHide;
    SubscriptionEvent& end = show ? onEndShow : onEndHide;
    // The duration is not scaled to the distance left: a show that starts from alpha 0.4 still
    // takes the full time.
    engine::DOFade(*group, show ? 1.0f : 0.0f, duration)
        ->SetUpdate(m_IsIndependentUpdate)
        .OnStart(WhileAlive(*this, [&start] { start.Invoke(); }))
        .OnComplete(WhileAlive(*this, [&end] { end.Invoke(); }));
}

void CanvasGroupVisibility::Reflect(engine::TypeBuilder<CanvasGroupVisibility>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_CanvasGroup", &CanvasGroupVisibility::m_CanvasGroup).Private();
    t.Field("_AnimationTime", &CanvasGroupVisibility::m_AnimationTime).Private();
    t.Field("_ShowByDefault", &CanvasGroupVisibility::m_ShowByDefault).Private();
    t.Field("_IsIndependentUpdate", &CanvasGroupVisibility::m_IsIndependentUpdate).Private();
    ReflectVisibilityMethods(t);
}

} // namespace Corvane
