/*
 * Computes resampled frames and left/right gains from plain numbers, with no state kept between
 * calls.
 */
#include "engine/audio/AudioMix.h"

#include <algorithm>
#include <cmath>

namespace engine::AudioMix {

std::vector<std::int16_t> Resample(const std::int16_t* samples, std::size_t frames, int channels,
                                   float pitch) {
    std::vector<std::int16_t> out;
    // An empty input must leave here, because frames - 1 below is unsigned and would wrap at zero.
    if (samples == nullptr || frames == 0 || channels <= 0) return out;
    const double step = std::clamp(static_cast<double>(pitch), 0.01, 100.0);
    // Counts the steps that fit between the first and last frame, plus the first: 5 frames at
    // pitch 2 give floor(4 / 2) + 1 = 3, read at 0, 2 and 4.
    const auto count = static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / step)) + 1;
    const auto width = static_cast<std::size_t>(channels);
    out.resize(count * width);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto a = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t b = std::min(a + 1, frames - 1);
        const double t = at - static_cast<double>(a);
        for (std::size_t c = 0; c < width; ++c) {
            const double v = samples[a * width + c] * (1.0 - t) + samples[b * width + c] * t;
            out[i * width + c] = static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        }
    }
    return out;
}

StereoGains PanGains(float pan) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the pan is lowered: 0.25 gives left 0.75 and right 1.
    return {p > 0.0f ? 1.0f - p : 1.0f, p < 0.0f ? 1.0f + p : 1.0f};
}

float SpatialPan(float sideComponent, float distance) {
    // Avoids dividing by a distance of almost zero.
    if (distance <= 1e-5f) return 0.0f;
    return std::clamp(sideComponent / distance, -1.0f, 1.0f);
}

} // namespace engine::AudioMix
