/*
 * Supplies the settings, start-up binding and animation timing that concrete bars build on. Start
 * binds the authored progress asset and sets the visibility. For a change, a subclass asks
 * AnimationDuration for the time and hands StartLerp a step function; LerpFactor then calls it
 * with a growing factor, which Step turns into the value to show.
 */
#include "ui/progress/ProgressBar.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <utility>

namespace Tessarine::GUI {

void ProgressBar::ProgressBarConfig::Reflect(engine::TypeBuilder<ProgressBarConfig>& t) {
    t.Field("showByDefault", &ProgressBarConfig::showByDefault);
    t.Field("modifiedAnimationDuration", &ProgressBarConfig::modifiedAnimationDuration);
    t.Field("inverseAnimationDuration", &ProgressBarConfig::inverseAnimationDuration);
    t.Field("inverseValue", &ProgressBarConfig::inverseValue);
    t.Field("animationDuration", &ProgressBarConfig::animationDuration);
}

void ProgressBar::Reflect(engine::TypeBuilder<ProgressBar>& t) {
    t.Base<AbstractProgressBar>();
    t.Field("m_Config", &ProgressBar::m_Config).Protected();
    t.Field("m_RangeValueType", &ProgressBar::m_RangeValueType).Protected();
    t.Field("m_RangeIntProgressSO", &ProgressBar::m_RangeIntProgressSO)
        .Protected()
        .Attribute(DrawIfAttribute("DrawRangeIntProgressSO"));
    t.Field("m_RangeFloatProgressSO", &ProgressBar::m_RangeFloatProgressSO)
        .Protected()
        .Attribute(DrawIfAttribute("DrawRangeFloatProgressSO"));
}

engine::RectTransform* ProgressBar::rectTransform() {
    if (!m_RectTransform) {
        m_RectTransform = GetComponent<engine::RectTransform>();
    }
    return m_RectTransform.get();
}

void ProgressBar::Start() {
    // Only the asset that matches the chosen type is bound; with None, or an unset asset, binding
    // is left to whoever calls Init.
    if (m_RangeValueType == RangeValueType::Int && m_RangeIntProgressSO) {
        Init(m_RangeIntProgressSO->rangeProgress());
    } else if (m_RangeValueType == RangeValueType::Float && m_RangeFloatProgressSO) {
        Init(m_RangeFloatProgressSO->rangeProgress());
    }
    sceneObject().SetActive(m_Config.showByDefault);
}

float ProgressBar::AnimationDuration(float inverseLerpValue) const {
    float duration = m_Config.animationDuration;
    if (m_Config.modifiedAnimationDuration) {
        // With 0.8 s and a place of 0.25 this gives 0.2 s, or 0.6 s when inverted. It can reach 0,
        // which the image bar's SetValue shows without animating.
        duration *= m_Config.inverseAnimationDuration ? 1.0f - inverseLerpValue : inverseLerpValue;
    }
    return duration;
}

void ProgressBar::StartLerp(float duration, std::function<void(float)> step) {
    StartLerpRoutine(LerpFactor(duration, std::move(step)));
}

void ProgressBar::StartLerpRoutine(engine::Routine routine) {
    // Two routines running together would write different values to the same bar in turn.
    if (m_LerpRoutine) {
        StopRoutine(m_LerpRoutine);
    }
    m_LerpRoutine = StartRoutine(std::move(routine));
}

// The callback is taken by value so that it lives in the coroutine across frames. The duration
// must be above 0, as the first call divides by it.
engine::Routine ProgressBar::LerpFactor(float duration, std::function<void(float)> callback) {
    float t = 0.0f;
    // Runs before the first wait, so the start value is shown without a frame's delay.
    callback(t / duration);
    while (duration > t) {
        co_yield engine::NextFrame{};
        t += engine::Time::deltaTime();
        // The factor can pass 1: with a duration of 0.2 s and t at 0.21 it is 1.05, which Step
        // treats as the end.
        callback(t / duration);
    }
    callback(1.0f);
}

std::int32_t ProgressBar::Step(std::int32_t from, std::int32_t to, float t) {
    // Returning the target itself avoids the float conversion below, which cannot hold every large
    // int exactly.
    if (t >= 1.0f) {
        return to;
    }
    // From 10 to 20 at 0.55 this is 15.5, shown as 15; from 20 to 10 it is 14.5, shown as 14.
    const float x = static_cast<float>(from) + std::clamp(t, 0.0f, 1.0f) * static_cast<float>(to - from);
    return static_cast<std::int32_t>(x);
}

float ProgressBar::Step(float from, float to, float t) {
    if (t >= 1.0f) {
        return to;
    }
    return from + std::clamp(t, 0.0f, 1.0f) * (to - from);
}

} // namespace Tessarine::GUI
