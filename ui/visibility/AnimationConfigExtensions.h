#pragma once
#include "engine/tween/Tween.h"
#include "ui/visibility/AnimationConfig.h"

#include <memory>

struct AnimationConfigExtensions {
    // The config's curve when it eases by curve (linear when it has none), else its named ease.
    static engine::Tween& SetEase(engine::Tween& tween, const AnimationConfig& config);

    template <class T>
    static const std::shared_ptr<T>& SetEase(const std::shared_ptr<T>& tween, const AnimationConfig& config) {
        SetEase(static_cast<engine::Tween&>(*tween), config);
        return tween;
    }
};
