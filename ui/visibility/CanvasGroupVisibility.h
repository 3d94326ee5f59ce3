#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/visibility/IUIVisibilityController.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace Corvane {

// Fades a canvas group in and out. Input is switched on at the start of a show and off at the start of
// a hide, so a panel that is fading out never takes clicks. A new operation kills the running fade
// (whose end event is then never raised) and fades from the alpha reached.
class CanvasGroupVisibility : public engine::Behaviour, public IUIVisibilityController {
public:
    void Show() final { Fade(true, m_AnimationTime); }
    void Hide() final { Fade(false, m_AnimationTime); }
    // The input flags change during the call; the alpha and both events (start, then end) follow at
    // the tween engine's next update.
    void ShowImmediately() final { Fade(true, 0.0f); }
    void HideImmediately() final { Fade(false, 0.0f); }
    SubscriptionEvent& GetOnStartShowEvent() final { return onStartShow; }
    SubscriptionEvent& GetOnEndShowEvent() final { return onEndShow; }
    SubscriptionEvent& GetOnStartHideEvent() final { return onStartHide; }
    SubscriptionEvent& GetOnEndHideEvent() final { return onEndHide; }

    const engine::Ref<engine::CanvasGroup>& canvasGroup() const noexcept { return m_CanvasGroup; }
    void canvasGroup(engine::Ref<engine::CanvasGroup> group) { m_CanvasGroup = std::move(group); }
    float animationTime() const noexcept { return m_AnimationTime; }
    void animationTime(float seconds) noexcept { m_AnimationTime = seconds; }
    bool showByDefault() const noexcept { return m_ShowByDefault; }
    void showByDefault(bool value) noexcept { m_ShowByDefault = value; }
    bool isIndependentUpdate() const noexcept { return m_IsIndependentUpdate; }
    void isIndependentUpdate(bool value) noexcept { m_IsIndependentUpdate = value; }

    static void Reflect(engine::TypeBuilder<CanvasGroupVisibility>& t);

protected:
    void Awake() override;

private:
    void Fade(bool show, float duration);

    SubscriptionEvent onStartShow;
    SubscriptionEvent onEndShow;
    SubscriptionEvent onStartHide;
    SubscriptionEvent onEndHide;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_AnimationTime = 0.5f;
    bool m_ShowByDefault = false;
    bool m_IsIndependentUpdate = false;
};

} // namespace Corvane
