/*
 * Builds tween timing settings, registers their fields, and decides at each read whether the
 * length is fixed or drawn.
 */
#include "ui/visibility/AnimationConfig.h"

#include "core/helpers/RandomHelper.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/tween/TweenManager.h"

AnimationConfig::AnimationConfig() : m_Ease(engine::TweenManager::defaultEase) {}

AnimationConfig::AnimationConfig(bool isRandomizedDuration, float duration, Range<float> randomDurationRange,
                                 engine::Ease ease, std::optional<engine::AnimationCurve> curve)
    : m_IsRandomizedDuration(isRandomizedDuration), m_Duration(duration),
      m_RandomDurationRange(randomDurationRange), m_Ease(ease), m_Curve(std::move(curve)) {}

float AnimationConfig::duration() const {
    // The two settings never mix: with the defaults this gives 0.5, and once randomizing is
    // switched on `m_Duration` is ignored and a value from 0.25 to 0.5 comes back. A caller that
    // needs one length for several tweens must read it once and keep it.
    return m_IsRandomizedDuration ? RandomHelper::RandomRange(m_RandomDurationRange) : m_Duration;
}

void AnimationConfig::Reflect(engine::TypeBuilder<AnimationConfig>& t) {
    t.Field("m_IsRandomizedDuration", &AnimationConfig::m_IsRandomizedDuration).Private();
    t.Field("m_Duration", &AnimationConfig::m_Duration).Private();
    t.Field("m_RandomDurationRange", &AnimationConfig::m_RandomDurationRange).Private();
    t.Field("m_Ease", &AnimationConfig::m_Ease).Private();
    t.Field("m_Curve", &AnimationConfig::m_Curve).Private();
}
