#include "ui/visibility/ZoomingVisibility.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/visibility/VisibilityMethods.h"
#include "ui/visibility/WhileAlive.h"

void ZoomingVisibility::Awake() {
    if (engine::CanvasGroup* group = m_CanvasGroup.get()) {
        group->alpha(m_ShowByDefault ? 1.0f : 0.0f);
        group->blocksRaycasts(m_ShowByDefault);
        group->interactable(m_ShowByDefault);
    }
}

void ZoomingVisibility::Zoom(bool show, float duration) {
    engine::CanvasGroup* group = m_CanvasGroup.get();
    if (group == nullptr) {
        return;
    }
    if (show) {
        group->alpha(1.0f);
    }
    group->blocksRaycasts(show);
    group->interactable(show);
    engine::Transform& self = transform();
    engine::DOKill(self);
    self.localScale(show ? engine::Vector3(0.0f, 0.0f, 0.0f) : engine::Vector3(1.0f, 1.0f, 1.0f));
    Corvane::SubscriptionEvent& start = show ? onStartShow : onStartHide;
    engine::DOScale(self, show ? 1.0f : 0.0f, duration)
        ->OnStart(Corvane::WhileAlive(*this, [&start] { start.Invoke(); }))
        .OnComplete(Corvane::WhileAlive(*this, [this, show] {
            if (show) {
                onEndShow.Invoke();
                return;
            }
            if (engine::CanvasGroup* live = m_CanvasGroup.get()) {
                live->alpha(0.0f);
            }
            onEndHide.Invoke();
        }));
}

void ZoomingVisibility::Reflect(engine::TypeBuilder<ZoomingVisibility>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_CanvasGroup", &ZoomingVisibility::m_CanvasGroup).Private();
    t.Field("_AnimationTime", &ZoomingVisibility::m_AnimationTime).Private();
    t.Field("_ShowByDefault", &ZoomingVisibility::m_ShowByDefault).Private();
    Corvane::ReflectVisibilityMethods(t);
}
