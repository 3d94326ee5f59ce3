#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/visibility/IUIVisibilityController.h"

namespace engine {
class CanvasGroup;
} // namespace engine

// A canvas-group fade with its own show and hide durations that keeps a shown flag and, when asked,
// deactivates the faded object once a hide has ended (and reactivates it when a show starts). A hide
// keeps catching pointer input until it ends, without reacting to it.
class CustomCanvasGroupVisibility : public engine::Behaviour, public Corvane::IUIVisibilityController {
public:
    void Show() final { FadeIn(m_ShowAnimationTime); }
    void Hide() final { FadeOut(m_HideAnimationTime, false); }
    void ShowImmediately() final { FadeIn(0.0f); }
    void HideImmediately() final { FadeOut(0.0f, true); }
    Corvane::SubscriptionEvent& GetOnStartShowEvent() final { return onStartShow; }
    Corvane::SubscriptionEvent& GetOnEndShowEvent() final { return onEndShow; }
    Corvane::SubscriptionEvent& GetOnStartHideEvent() final { return onStartHide; }
    Corvane::SubscriptionEvent& GetOnEndHideEvent() final { return onEndHide; }

    void SetVisible(bool isVisible) { isVisible ? Show() : Hide(); }
    engine::CanvasGroup* GetCanvasGroup() const { return m_CanvasGroup.get(); }
    // True from the moment a show starts playing until a hide has ended.
    bool IsShown() const noexcept { return m_IsShown; }

    void canvasGroup(engine::Ref<engine::CanvasGroup> group) { m_CanvasGroup = std::move(group); }
    void showAnimationTime(float seconds) noexcept { m_ShowAnimationTime = seconds; }
    void hideAnimationTime(float seconds) noexcept { m_HideAnimationTime = seconds; }
    void showByDefault(bool value) noexcept { m_ShowByDefault = value; }
    void isIndependentUpdate(bool value) noexcept { m_IsIndependentUpdate = value; }
    void disableCanvasGroupOnHide(bool value) noexcept { m_DisableCanvasGroupOnHide = value; }

    static void Reflect(engine::TypeBuilder<CustomCanvasGroupVisibility>& t);

protected:
    void Awake() override;

private:
    void FadeIn(float duration);
    void FadeOut(float duration, bool blocksAtOnce);
    void OnShowStarted();
    void OnHideEnded();
    void SetFadedObjectActive(bool active) const;

    Corvane::SubscriptionEvent onStartShow;
    Corvane::SubscriptionEvent onEndShow;
    Corvane::SubscriptionEvent onStartHide;
    Corvane::SubscriptionEvent onEndHide;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_ShowAnimationTime = 0.5f;
    float m_HideAnimationTime = 0.5f;
    bool m_ShowByDefault = false;
    bool m_IsIndependentUpdate = false;
    bool m_DisableCanvasGroupOnHide = true;
    bool m_IsShown = false;
};
