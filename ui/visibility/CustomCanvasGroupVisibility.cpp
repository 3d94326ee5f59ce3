/*
 * Fades a canvas group with separate show and hide paths, and can deactivate the group's object
 * while hidden. Awake sets the resting state and subscribes the component to its own start-show
 * and end-hide events; those handlers, not the fade methods, switch the object and `m_IsShown`.
 * The flag thus stays true during a fade-out and turns false only at its end.
 */
#include "ui/visibility/CustomCanvasGroupVisibility.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweenShortcuts.h"
#include "ui/visibility/VisibilityMethods.h"
#include "ui/visibility/WhileAlive.h"

void CustomCanvasGroupVisibility::Awake() {
    // Set before the group is checked, so the flag follows the default even without a group.
    m_IsShown = m_ShowByDefault;
    if (engine::CanvasGroup* group = m_CanvasGroup.get()) {
        group->alpha(m_ShowByDefault ? 1.0f : 0.0f);
        group->blocksRaycasts(m_ShowByDefault);
        group->interactable(m_ShowByDefault);
    }
    // Its own listeners come first, so later subscribers already see the flag changed.
    onStartShow.Subscribe(this, &CustomCanvasGroupVisibility::OnShowStarted);
    // Listening to the end of the hide keeps the object active until the fade has finished. A hide
    // cut short by a show never gets here, so the object stays active and the flag true.
    onEndHide.Subscribe(this, &CustomCanvasGroupVisibility::OnHideEnded);
}

void CustomCanvasGroupVisibility::SetFadedObjectActive(bool active) const {
    // With the option off, the object's active state is left alone in both directions.
    if (!m_DisableCanvasGroupOnHide) {
        return;
    }
    if (engine::CanvasGroup* group = m_CanvasGroup.get()) {
        group->sceneObject().SetActive(active);
    }
}

void CustomCanvasGroupVisibility::OnShowStarted() {
    SetFadedObjectActive(true);
    m_IsShown = true;
}

void CustomCanvasGroupVisibility::OnHideEnded() {
    SetFadedObjectActive(false);
    m_IsShown = false;
}

void CustomCanvasGroupVisibility::FadeIn(float duration) {
    engine::CanvasGroup* group = m_CanvasGroup.get();
    if (group == nullptr) {
        return;
    }
    // Also drops the completion callback of a running fade-out, which would otherwise turn
    // raycasts off again after they are switched on below.
    engine::DOKill(*group);
    group->blocksRaycasts(true);
    group->interactable(true);
    engine::DOFade(*group, 1.0f, duration)
        ->SetUpdate(m_IsIndependentUpdate)
        .OnStart(Corvane::WhileAlive(*this, [this] { onStartShow.Invoke(); }))
        .OnComplete(Corvane::WhileAlive(*this, [this] { onEndShow.Invoke(); }));
}

void CustomCanvasGroupVisibility::FadeOut(float duration, bool blocksAtOnce) {
    engine::CanvasGroup* group = m_CanvasGroup.get();
    if (group == nullptr) {
        return;
    }
    engine::DOKill(*group);
    group->interactable(false);
    // When false, the group keeps blocking raycasts while it fades, though it is no longer
    // interactable; the completion callback then releases them.
    if (blocksAtOnce) {
        group->blocksRaycasts(false);
    }
    engine::DOFade(*group, 0.0f, duration)
        ->SetUpdate(m_IsIndependentUpdate)
        .OnStart(Corvane::WhileAlive(*this, [this] { onStartHide.Invoke(); }))
        .OnComplete(Corvane::WhileAlive(*this, [this] {
            // Looked up again because the group may have been destroyed during the fade. The end
            // event is raised either way, after raycasts are off, so subscribers find the group no
            // longer blocking.
            if (engine::CanvasGroup* live = m_CanvasGroup.get()) {
                live->blocksRaycasts(false);
            }
            onEndHide.Invoke();
        }));
}

void CustomCanvasGroupVisibility::Reflect(engine::TypeBuilder<CustomCanvasGroupVisibility>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_CanvasGroup", &CustomCanvasGroupVisibility::m_CanvasGroup).Private();
    t.Field("m_ShowAnimationTime", &CustomCanvasGroupVisibility::m_ShowAnimationTime).Private();
    t.Field("m_HideAnimationTime", &CustomCanvasGroupVisibility::m_HideAnimationTime).Private();
    t.Field("_ShowByDefault", &CustomCanvasGroupVisibility::m_ShowByDefault).Private();
    t.Field("_IsIndependentUpdate", &CustomCanvasGroupVisibility::m_IsIndependentUpdate).Private();
    t.Field("m_DisableCanvasGroupOnHide", &CustomCanvasGroupVisibility::m_DisableCanvasGroupOnHide).Private();
    // Awake overwrites this with the default visibility, so a value loaded earlier does not last.
    t.Field("m_IsShown", &CustomCanvasGroupVisibility::m_IsShown).Private();
    t.Method("SetVisible", &CustomCanvasGroupVisibility::SetVisible);
    Corvane::ReflectVisibilityMethods(t);
}
