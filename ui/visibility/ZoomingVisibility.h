#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/visibility/IUIVisibilityController.h"

namespace engine {
class CanvasGroup;
} // namespace engine

// Pops a panel in by scaling its own transform from 0 to 1, and out from 1 to 0, in scaled time. A show
// makes it visible and takes input at once; a hide drops input at once and the alpha at its end. A new
// operation kills the running one, whose end event is then never raised.
class ZoomingVisibility : public engine::Behaviour, public Corvane::IUIVisibilityController {
public:
    void Show() final { Zoom(true, m_AnimationTime); }
    void Hide() final { Zoom(false, m_AnimationTime); }
    void ShowImmediately() final { Zoom(true, 0.0f); }
    void HideImmediately() final { Zoom(false, 0.0f); }
    Corvane::SubscriptionEvent& GetOnStartShowEvent() final { return onStartShow; }
    Corvane::SubscriptionEvent& GetOnEndShowEvent() final { return onEndShow; }
    Corvane::SubscriptionEvent& GetOnStartHideEvent() final { return onStartHide; }
    Corvane::SubscriptionEvent& GetOnEndHideEvent() final { return onEndHide; }

    void canvasGroup(engine::Ref<engine::CanvasGroup> group) { m_CanvasGroup = std::move(group); }
    float animationTime() const noexcept { return m_AnimationTime; }
    void animationTime(float seconds) noexcept { m_AnimationTime = seconds; }
    void showByDefault(bool value) noexcept { m_ShowByDefault = value; }

    static void Reflect(engine::TypeBuilder<ZoomingVisibility>& t);

protected:
    void Awake() override;

private:
    void Zoom(bool show, float duration);

    Corvane::SubscriptionEvent onStartShow;
    Corvane::SubscriptionEvent onEndShow;
    Corvane::SubscriptionEvent onStartHide;
    Corvane::SubscriptionEvent onEndHide;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_AnimationTime = 0.25f;
    bool m_ShowByDefault = false;
};
