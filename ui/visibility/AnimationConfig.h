#pragma once
#include "core/ranges/Range.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <optional>

// The duration and easing of one of the UI toolkit's tweens. A randomized duration is drawn anew from
// its range at every read, so two animations started from one config may differ in length.
class AnimationConfig {
public:
    // The ease is the tween engine's default ease at the time the config is made.
    AnimationConfig();
    AnimationConfig(bool isRandomizedDuration, float duration, Range<float> randomDurationRange,
                    engine::Ease ease, std::optional<engine::AnimationCurve> curve);

    // True when the ease is the curve ease: tweens then follow `curve`.
    bool isCustomEasing() const noexcept { return m_Ease == engine::Ease::Custom; }
    bool isRandomizedDuration() const noexcept { return m_IsRandomizedDuration; }
    void isRandomizedDuration(bool value) noexcept { m_IsRandomizedDuration = value; }
    // The fixed duration, or a fresh draw from the range (both ends included) when randomized.
    float duration() const;
    void duration(float seconds) noexcept { m_Duration = seconds; }
    const Range<float>& randomDurationRange() const noexcept { return m_RandomDurationRange; }
    void randomDurationRange(Range<float> range) noexcept { m_RandomDurationRange = range; }
    engine::Ease ease() const noexcept { return m_Ease; }
    void ease(engine::Ease value) noexcept { m_Ease = value; }
    const std::optional<engine::AnimationCurve>& curve() const noexcept { return m_Curve; }
    void curve(std::optional<engine::AnimationCurve> value) { m_Curve = std::move(value); }

    static void Reflect(engine::TypeBuilder<AnimationConfig>& t);

private:
    bool m_IsRandomizedDuration = false;
    float m_Duration = 0.5f;
    Range<float> m_RandomDurationRange{0.25f, 0.5f};
    engine::Ease m_Ease;
    std::optional<engine::AnimationCurve> m_Curve;
};
