#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "ui/visibility/IUIVisibilityController.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace Corvane {

// Slides a UI rectangle between its shown anchored position (0, 0) and `hidePosition`, in scaled time,
// at one full slide per `transitionDuration` seconds wherever it starts. Normalized time 0 is shown and
// 1 hidden. Immediate operations raise no events; a slide raises its start event only when it leaves
// one of the two ends at rest, and its end event on arrival.
class RectTransformTween : public engine::Behaviour, public IUIVisibilityController {
public:
    void Show() final { StartSlide(0.0f); }
    void Hide() final { StartSlide(1.0f); }
    void ShowImmediately() final { Jump(0.0f); }
    void HideImmediately() final { Jump(1.0f); }
    SubscriptionEvent& GetOnStartShowEvent() final { return onStartShow; }
    SubscriptionEvent& GetOnEndShowEvent() final { return onEndShow; }
    SubscriptionEvent& GetOnStartHideEvent() final { return onStartHide; }
    SubscriptionEvent& GetOnEndHideEvent() final { return onEndHide; }

    // Kept with the panel's content; the slide itself moves linearly in normalized time.
    const engine::AnimationCurve& transitionCurve() const noexcept { return m_TransitionCurve; }
    void transitionCurve(engine::AnimationCurve curve) { m_TransitionCurve = std::move(curve); }
    float transitionDuration() const noexcept { return m_TransitionDuration; }
    void transitionDuration(float seconds) noexcept { m_TransitionDuration = seconds; }
    const engine::Vector2& hidePosition() const noexcept { return m_HidePosition; }
    void hidePosition(const engine::Vector2& position) noexcept { m_HidePosition = position; }
    bool showByDefault() const noexcept { return m_ShowByDefault; }
    void showByDefault(bool value) noexcept { m_ShowByDefault = value; }
    const engine::Ref<engine::RectTransform>& container() const noexcept { return m_Container; }
    void container(engine::Ref<engine::RectTransform> rect) { m_Container = std::move(rect); }
    float normalizedTime() const noexcept { return m_NormalizedTime; }
    float targetNormalizedTime() const noexcept { return m_TargetNormalizedTime; }

    static void Reflect(engine::TypeBuilder<RectTransformTween>& t);

protected:
    void Awake() override;

private:
    void StartSlide(float target);
    void Jump(float normalized);
    void StopSlide();
    void Place();
    engine::Routine AnimationCR(unsigned slide);

    SubscriptionEvent onStartShow;
    SubscriptionEvent onEndShow;
    SubscriptionEvent onStartHide;
    SubscriptionEvent onEndHide;
    engine::AnimationCurve m_TransitionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float m_TransitionDuration = 0.3f;
    engine::Vector2 m_HidePosition{0.0f, 0.0f};
    bool m_ShowByDefault = false;
    engine::Ref<engine::RectTransform> m_Container;
    engine::RoutineHandle m_AnimationCr;
    float m_NormalizedTime = 0.0f;
    float m_TargetNormalizedTime = 0.0f;
    unsigned m_SlideCount = 0; // which slide is the current one
};

} // namespace Corvane
