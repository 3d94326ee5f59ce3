#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/visibility/IUIVisibilityController.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

// Fades and scales a container together in unscaled time, activating it for a show and deactivating it
// at the end of a hide. A shown panel takes input only once its fade-in is complete. The start events
// are raised during the call. A new operation, immediate ones included, kills the running tweens, so
// the interrupted operation never ends.
class ScaleUpVisibility : public engine::Behaviour, public Corvane::IUIVisibilityController {
public:
    void Show() final;
    void Hide() final;
    void ShowImmediately() final;
    void HideImmediately() final;
    Corvane::SubscriptionEvent& GetOnStartShowEvent() final { return onStartShow; }
    Corvane::SubscriptionEvent& GetOnEndShowEvent() final { return onEndShow; }
    Corvane::SubscriptionEvent& GetOnStartHideEvent() final { return onStartHide; }
    Corvane::SubscriptionEvent& GetOnEndHideEvent() final { return onEndHide; }

    // Required configuration: a missing one fails with the engine's reference error.
    engine::RectTransform& container() const;
    engine::CanvasGroup& canvasGroup() const;
    void container(engine::Ref<engine::RectTransform> rect) { m_Container = std::move(rect); }
    void canvasGroup(engine::Ref<engine::CanvasGroup> group) { m_CanvasGroup = std::move(group); }
    void animationTime(float seconds) noexcept { m_AnimationTime = seconds; }
    void showByDefault(bool value) noexcept { m_ShowByDefault = value; }

    engine::Ease easeIn = engine::Ease::OutQuint;
    engine::Ease easeOut = engine::Ease::OutQuint;

    static void Reflect(engine::TypeBuilder<ScaleUpVisibility>& t);

protected:
    void Awake() override;

private:
    void KillTweens() const;
    void SetInput(bool on) const;

    Corvane::SubscriptionEvent onStartShow;
    Corvane::SubscriptionEvent onEndShow;
    Corvane::SubscriptionEvent onStartHide;
    Corvane::SubscriptionEvent onEndHide;
    engine::Ref<engine::RectTransform> m_Container;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_AnimationTime = 0.5f;
    bool m_ShowByDefault = false;
};
