#pragma once
#include "engine/math/Color.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode {
    Blend = 0, // linear between neighbouring keys
    Fixed = 1, // each key's value holds from the previous key's time up to its own
};

// Colour over [0, 1] from colour keys (RGB) and alpha keys (A), evaluated separately.
// A new gradient is opaque white: keys (white, 0), (white, 1) and alpha (1, 0), (1, 1).
// Before the first key the first key's value holds, after the last the last key's. Keys are kept
// sorted by time; with no colour keys the colour is white, with no alpha keys alpha is 1.
class Gradient {
public:
    Gradient();

    const std::vector<GradientColorKey>& colorKeys() const { return m_ColorKeys; }
    void colorKeys(std::vector<GradientColorKey> keys);
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_AlphaKeys; }
    void alphaKeys(std::vector<GradientAlphaKey> keys);
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    GradientMode mode() const { return m_Mode; }
    void mode(GradientMode m) { m_Mode = m; }

    Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> m_ColorKeys;
    std::vector<GradientAlphaKey> m_AlphaKeys;
    GradientMode m_Mode = GradientMode::Blend;
};

} // namespace engine
