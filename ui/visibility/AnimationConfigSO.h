/*
 * Wraps one AnimationConfig in an asset and forwards its accessors, so code holding the asset can
 * use it much like the config itself. All state sits in the embedded config, so a change made
 * through a setter is seen by every later reader of the same asset.
 */
#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "ui/visibility/AnimationConfig.h"

// An animation config kept as content, shared by every tween that names it.
class AnimationConfigSO : public engine::DataAsset {
public:
    const AnimationConfig& animationConfig() const noexcept { return m_AnimationConfig; }
    AnimationConfig& animationConfig() noexcept { return m_AnimationConfig; }
    // Lets the asset be passed where a config is expected, for example to
    // AnimationConfigExtensions::SetEase. It yields a reference into the asset, which must outlive
    // its use.
    operator const AnimationConfig&() const noexcept { return m_AnimationConfig; }

    bool isCustomEasing() const noexcept { return m_AnimationConfig.isCustomEasing(); }
    engine::Ease ease() const noexcept { return m_AnimationConfig.ease(); }
    void ease(engine::Ease value) noexcept { m_AnimationConfig.ease(value); }
    bool isRandomizedDuration() const noexcept { return m_AnimationConfig.isRandomizedDuration(); }
    void isRandomizedDuration(bool value) noexcept { m_AnimationConfig.isRandomizedDuration(value); }
    // Not a plain getter: when randomized, two calls can give two lengths.
    float duration() const { return m_AnimationConfig.duration(); }
    void duration(float seconds) noexcept { m_AnimationConfig.duration(seconds); }
    const Range<float>& randomDurationRange() const noexcept {
        return m_AnimationConfig.randomDurationRange();
    }
    void randomDurationRange(Range<float> range) noexcept { m_AnimationConfig.randomDurationRange(range); }
    const std::optional<engine::AnimationCurve>& curve() const noexcept { return m_AnimationConfig.curve(); }
    void curve(std::optional<engine::AnimationCurve> value) { m_AnimationConfig.curve(std::move(value)); }

    static void Reflect(engine::TypeBuilder<AnimationConfigSO>& t);

private:
    AnimationConfig m_AnimationConfig;
};
