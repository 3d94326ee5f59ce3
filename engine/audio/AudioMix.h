#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// How a backend mixes one source: the sums behind pitch and pan, apart from any device.
namespace AudioMix {

// Pitch slows or speeds a sound as a tape would: both its speed and its pitch change. The frames
// (interleaved, `channels` per frame) played at `pitch` (clamped to 0.01..100): about count / pitch
// frames, each read between its two neighbours.
std::vector<std::int16_t> Resample(const std::int16_t* samples, std::size_t frames, int channels,
                                   float pitch);

struct StereoGains {
    float left = 1.0f;
    float right = 1.0f;
};
// Stereo balance: -1 is the left speaker alone, 0 both at full, 1 the right alone (clamped).
StereoGains PanGains(float pan);

// Where a source sits left or right of a listener, -1..1: the side part of the direction to it in the
// listener's axes (0 straight ahead, behind, or at the listener's place).
float SpatialPan(float sideComponent, float distance);

} // namespace AudioMix

} // namespace engine
