#include "ui/visibility/ScaleUpVisibility.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweenShortcuts.h"
#include "ui/visibility/VisibilityMethods.h"
#include "ui/visibility/WhileAlive.h"

engine::RectTransform& ScaleUpVisibility::container() const {
    return *m_Container;
}

engine::CanvasGroup& ScaleUpVisibility::canvasGroup() const {
    return *m_CanvasGroup;
}

void ScaleUpVisibility::Awake() {
    if (m_ShowByDefault) {
        ShowImmediately();
    } else {
        HideImmediately();
    }
}

void ScaleUpVisibility::KillTweens() const {
    engine::DOKill(canvasGroup());
    engine::DOKill(container());
}

void ScaleUpVisibility::SetInput(bool on) const {
    canvasGroup().blocksRaycasts(on);
    canvasGroup().interactable(on);
}

void ScaleUpVisibility::ShowImmediately() {
    onStartShow.Invoke();
    // A show or hide still running would undo this one when it ends.
    KillTweens();
    SetInput(true);
    canvasGroup().alpha(1.0f);
    container().localScale({1.0f, 1.0f, 1.0f});
    container().sceneObject().SetActive(true);
    onEndShow.Invoke();
}

void ScaleUpVisibility::HideImmediately() {
    onStartHide.Invoke();
    KillTweens();
    SetInput(false);
    canvasGroup().alpha(0.0f);
    container().sceneObject().SetActive(false);
    onEndHide.Invoke();
}

void ScaleUpVisibility::Show() {
    onStartShow.Invoke();
    container().sceneObject().SetActive(true);
    KillTweens();
    canvasGroup().alpha(0.0f);
    engine::DOFade(canvasGroup(), 1.0f, m_AnimationTime)
        ->SetEase(easeIn)
        .SetUpdate(true)
        .OnComplete(Corvane::WhileAlive(*this, [this] {
            if (m_CanvasGroup) {
                SetInput(true);
            }
        }));
    container().localScale({0.0f, 0.0f, 0.0f});
    engine::DOScale(container(), 1.0f, m_AnimationTime)
        ->SetEase(easeIn)
        .SetUpdate(true)
        .OnComplete(Corvane::WhileAlive(*this, [this] { onEndShow.Invoke(); }));
}

void ScaleUpVisibility::Hide() {
    onStartHide.Invoke();
    SetInput(false);
    KillTweens();
    canvasGroup().alpha(1.0f);
    engine::DOFade(canvasGroup(), 0.0f, m_AnimationTime)->SetEase(easeIn).SetUpdate(true);
    container().localScale({1.0f, 1.0f, 1.0f});
    engine::DOScale(container(), 0.0f, m_AnimationTime)
        ->SetEase(easeOut)
        .SetUpdate(true)
        .OnComplete(Corvane::WhileAlive(*this, [this] {
            if (engine::RectTransform* live = m_Container.get()) {
                live->sceneObject().SetActive(false);
            }
            onEndHide.Invoke();
        }));
}

void ScaleUpVisibility::Reflect(engine::TypeBuilder<ScaleUpVisibility>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_Container", &ScaleUpVisibility::m_Container).Private();
    t.Field("_CanvasGroup", &ScaleUpVisibility::m_CanvasGroup).Private();
    t.Field("_AnimationTime", &ScaleUpVisibility::m_AnimationTime).Private();
    t.Field("easeIn", &ScaleUpVisibility::easeIn);
    t.Field("easeOut", &ScaleUpVisibility::easeOut);
    t.Field("_ShowByDefault", &ScaleUpVisibility::m_ShowByDefault).Private();
    Corvane::ReflectVisibilityMethods(t);
}
