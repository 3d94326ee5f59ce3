/*
 * Evaluates a colour gradient by running one shared lookup, Sample, over the colour keys and again
 * over the alpha keys. Sample scans forward and relies on time order, which the setters establish
 * by sorting before they store the keys.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

template <typename Key> void SortByTime(std::vector<Key>& keys) {
    // The stable sort keeps keys with equal times in the order given, which decides the side of a
    // hard step each one colours.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index pair (i, i + 1) around time and the blend weight; keys must not be empty.
template <typename Key, typename Value, typename Get, typename Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Mix mix) {
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& next = keys[i + 1];
        // Stops at the first key not earlier than time. With two keys at 0.5, time 0.5 reads the
        // first of them and anything just later blends from the second.
        if (time > next.time) continue;
        if (mode == GradientMode::Fixed) return get(next);
        const Key& prev = keys[i];
        const float span = next.time - prev.time;
        if (span <= 0.0f) return get(next);
        // Keys at 0.2 and 0.6 with time 0.3 give the weight 0.1 / 0.4 = 0.25.
        return mix(get(prev), get(next), (time - prev.time) / span);
    }
    // A NaN time gets here when there is a single key, since it fails both end tests.
    return get(keys.back());
}

} // namespace

Gradient::Gradient()
    : m_ColorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, m_AlphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::colorKeys(std::vector<GradientColorKey> keys) {
    SortByTime(keys);
    m_ColorKeys = std::move(keys);
}

void Gradient::alphaKeys(std::vector<GradientAlphaKey> keys) {
    SortByTime(keys);
    m_AlphaKeys = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys(std::move(colors));
    alphaKeys(std::move(alphas));
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Color::white();
    if (!m_ColorKeys.empty()) {
        rgb = Sample<GradientColorKey, Color>(
            m_ColorKeys, time, m_Mode, [](const GradientColorKey& k) { return k.color; },
            [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
    }
    float alpha = 1.0f;
    if (!m_AlphaKeys.empty()) {
        alpha = Sample<GradientAlphaKey, float>(
            m_AlphaKeys, time, m_Mode, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float t) { return a + (b - a) * t; });
    }
    // The alpha stored in a colour key's own color is ignored; only the alpha keys count.
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace engine
