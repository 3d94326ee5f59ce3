/*
 * Computes eased positions and converts eases to and from their names. EvaluateEaseInline handles
 * the cheap eases and passes the rest to EvaluateEase, which hands exactly those cheap ones back.
 * The two case lists must therefore agree: an ease that each side forwards to the other would
 * recurse without end.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr float k_Pi = 3.14159265358979f;
constexpr float k_HalfPi = k_Pi / 2.0f;

// Four parabolas of equal steepness, each moved sideways and raised so that neighbours meet at 1.
// As n is d squared, the first reaches 1 at t = 1/d. At t = 2/d the second gives n * (0.5/d)^2 +
// 0.75 = 0.25 + 0.75 = 1. Changing one constant alone opens a jump between the arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The quarter-period shift s makes the sine -1 at t = 1, so the curve arrives at exactly 1. At t =
// 0 the power is still 2^-10, about 0.001, which is why the ends are returned outright.
float InElastic(float t, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = p / 4.0f;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * k_Pi / p);
}

float OutElastic(float t, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = p / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * k_Pi / p) + 1.0f;
}

// Here u runs from -1 to 1 and the halves meet at u = 0. The wave is -1 there, so the first half
// gives 0.5 and the second -0.5 + 1 = 0.5.
float InOutElastic(float t, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = p / 4.0f;
    const float u = 2.0f * t - 1.0f;
    const float wave = std::sin((u - s) * 2.0f * k_Pi / p);
    if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * wave;
    return 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

float InOutPow(float t, float n) {
    if (t < 0.5f) return 0.5f * std::pow(2.0f * t, n);
    return 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), n);
}

struct Named {
    Ease ease;
    const char* name;
};

// Both name lookups read this table. An ease without a row would be reported as "Unset" and could
// not be parsed.
constexpr Named k_Names[] = {
    {Ease::Unset, "Unset"},           {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
    {Ease::Custom, "Custom"},
};

} // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    const float s = overshoot;
    switch (ease) {
    // Computed by the inline evaluation, one definition for both.
    case Ease::Unset:
    case Ease::Custom:
    case Ease::Linear:
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InCubic:
    case Ease::InBack:
    case Ease::OutBack:
        return EvaluateEaseInline(ease, t, overshoot, period);
    case Ease::InSine:
        return 1.0f - std::cos(t * k_HalfPi);
    case Ease::OutSine:
        return std::sin(t * k_HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(k_Pi * t) - 1.0f);
    case Ease::InOutQuad:
        return InOutPow(t, 2.0f);
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return InOutPow(t, 3.0f);
    case Ease::InQuart:
        return std::pow(t, 4.0f);
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return InOutPow(t, 4.0f);
    case Ease::InQuint:
        return std::pow(t, 5.0f);
    case Ease::OutQuint:
        return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
        return InOutPow(t, 5.0f);
    case Ease::InExpo:
        // The power alone would give 2^-10 at t = 0, so the start is pinned to 0; OutExpo pins its
        // end for the same reason.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
        return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        // Needs t in [0, 1]: beyond 1 the root's argument is negative and the result is NaN.
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
        return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    case Ease::InElastic:
        // A zero or negative period selects the default, which also keeps the division by p away
        // from zero.
        return InElastic(t, period > 0.0f ? period : k_DefaultElasticPeriod);
    case Ease::OutElastic:
        return OutElastic(t, period > 0.0f ? period : k_DefaultElasticPeriod);
    case Ease::InOutElastic:
        return InOutElastic(t, period > 0.0f ? period : k_DefaultElasticPeriod * 1.5f);
    case Ease::InOutBack: {
        // Both halves must use the same k to join. At t = 0.5 the second has u = -1, so its
        // bracket is -(k + 1) + k = -1 and the result is 0.5 * (-1 + 2) = 0.5.
        const float k = s * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * u * u * ((k + 1.0f) * u - k);
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half is a full bounce squeezed into half the time and height. At t = 0.25,
        // OutBounce(0.5) is 0.765625, so the result is 0.5 * 0.234375, about 0.117.
        if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
        return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value that is not a named ease, such as a cast integer; it then moves
    // linearly.
    return t;
}

const char* EaseName(Ease ease) {
    for (const auto& n : k_Names)
        if (n.ease == ease) return n.name;
    return "Unset";
}

// The match is exact and case-sensitive, and `out` keeps its value when the name is null or
// unknown. "Unset" and "Custom" parse like the others.
bool TryParseEase(const char* name, Ease& out) {
    if (name == nullptr) return false;
    for (const auto& n : k_Names) {
        if (std::strcmp(n.name, name) == 0) {
            out = n.ease;
            return true;
        }
    }
    return false;
}

} // namespace engine
