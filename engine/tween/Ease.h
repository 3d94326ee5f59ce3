#pragma once
#include "engine/base/Enum.h"
#include <cstdint>
#include <functional>

namespace engine {

// Named easing functions. Each maps a normalised time t in [0, 1] to an eased position with
// f(0) = 0 and f(1) = 1 (back and elastic overshoot in between). `Custom` means "use the
// tween's curve"; `Unset` means "use Tweens::defaultEase" and is resolved when a tween is made.
enum class Ease : uint8_t {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,
};
ZR_ENUM(Ease, "engine::Ease", Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
        OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
        InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
        InOutBack, InBounce, OutBounce, InOutBounce, Custom)

// Overshoot of the back eases and default period of the elastic ones.
inline constexpr float k_DefaultOvershoot = 1.70158f;
inline constexpr float k_DefaultElasticPeriod = 0.3f;

// Eased position of `ease` at t. `overshoot` shapes the back eases; `period` the elastic ones
// (0 = the default: 0.3 for in/out, 0.45 for in-out). Linear for Unset and Custom.
float EvaluateEase(Ease ease, float t, float overshoot = k_DefaultOvershoot, float period = 0.0f);

// The same values; the eases that are a few multiplications are computed in place (the tween
// update's hot path), the others call EvaluateEase.
inline float EvaluateEaseInline(Ease ease, float t, float overshoot = k_DefaultOvershoot,
                                float period = 0.0f) {
    switch (ease) {
    case Ease::Unset:
    case Ease::Custom:
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::InBack:
        return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    default:
        return EvaluateEase(ease, t, overshoot, period);
    }
}

// The ease's name as written in content ("OutQuad"); parse returns false for an unknown name.
const char* EaseName(Ease ease);
bool TryParseEase(const char* name, Ease& out);

// A curve ease: any function from normalised time to eased position.
using EaseCurve = std::function<float(float)>;

} // namespace engine
