#include "ui/visibility/RectTransformTween.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/RectTransform.h"
#include "ui/visibility/VisibilityMethods.h"

#include <limits>

namespace Corvane {

namespace {

// The sign of a remaining distance, zero counting as forward.
float SignOf(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

} // namespace

void RectTransformTween::Awake() {
    if (m_ShowByDefault) {
        ShowImmediately();
    } else {
        HideImmediately();
    }
}

void RectTransformTween::StopSlide() {
    ++m_SlideCount;
    if (m_AnimationCr) {
        StopRoutine(m_AnimationCr);
        m_AnimationCr = {};
    }
}

void RectTransformTween::Jump(float normalized) {
    StopSlide();
    m_NormalizedTime = normalized;
    Place();
}

void RectTransformTween::StartSlide(float target) {
    StopSlide();
    m_TargetNormalizedTime = target;
    // The first step raises the start event, whose listeners may start a newer slide.
    const unsigned slide = ++m_SlideCount;
    const engine::RoutineHandle handle = StartRoutine(AnimationCR(slide));
    if (slide == m_SlideCount) {
        m_AnimationCr = handle;
    }
}

void RectTransformTween::Place() {
    if (engine::RectTransform* rect = m_Container.get()) {
        const float n = engine::Mathf::Clamp01(m_NormalizedTime);
        rect->anchoredPosition(engine::Vector2(m_HidePosition.x * n, m_HidePosition.y * n));
    }
}

engine::Routine RectTransformTween::AnimationCR(unsigned slide) {
    const bool towardShown = m_TargetNormalizedTime == 0.0f;
    // Leaving an end at rest starts this slide's own direction; a slide from between the ends
    // continues an interrupted one and starts nothing.
    if (m_NormalizedTime == 1.0f || m_NormalizedTime == 0.0f) {
        (towardShown ? onStartShow : onStartHide).Invoke();
        if (slide != m_SlideCount) {
            co_return; // a listener started or stopped a slide: this one is over
        }
    }
    const float direction = SignOf(m_TargetNormalizedTime - m_NormalizedTime);
    while (SignOf(m_TargetNormalizedTime - m_NormalizedTime) == direction) {
        co_yield engine::NextFrame{};
        // A slide without duration arrives at the next frame, whatever the time scale.
        const float step = m_TransitionDuration > 0.0f ? engine::Time::deltaTime() / m_TransitionDuration
                                                       : std::numeric_limits<float>::infinity();
        m_NormalizedTime += step * direction;
        Place();
    }
    m_NormalizedTime = m_TargetNormalizedTime;
    Place();
    m_AnimationCr = {};
    if (m_NormalizedTime == 1.0f) {
        onEndHide.Invoke();
    } else if (m_NormalizedTime == 0.0f) {
        onEndShow.Invoke();
    }
}

void RectTransformTween::Reflect(engine::TypeBuilder<RectTransformTween>& t) {
    t.Base<engine::Behaviour>();
    t.Field("transitionCurve", &RectTransformTween::m_TransitionCurve);
    t.Field("transitionDuration", &RectTransformTween::m_TransitionDuration);
    t.Field("hidePosition", &RectTransformTween::m_HidePosition);
    t.Field("showByDefault", &RectTransformTween::m_ShowByDefault);
    t.Field("container", &RectTransformTween::m_Container);
    t.Field("normalizedTime", &RectTransformTween::m_NormalizedTime).NotSerialized();
    t.Field("targetNormalizedTime", &RectTransformTween::m_TargetNormalizedTime).NotSerialized();
    ReflectVisibilityMethods(t);
}

} // namespace Corvane
