/*
 * Translates a config's easing into the matching SetEase call on the tween and returns the tween
 * for chaining.
 */
#include "ui/visibility/AnimationConfigExtensions.h"

#include "engine/tween/TweenMath.h"

engine::Tween& AnimationConfigExtensions::SetEase(engine::Tween& tween, const AnimationConfig& config) {
    if (!config.isCustomEasing()) {
        return tween.SetEase(config.ease());
    }
    if (const auto& curve = config.curve()) {
        return tween.SetEase(engine::CurveEase(*curve));
    }
    // `Ease::Custom` has no shape without a curve.
    return tween.SetEase(engine::Ease::Linear);
}
