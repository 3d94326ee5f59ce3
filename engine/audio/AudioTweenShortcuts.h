#pragma once
#include <memory>

#include "engine/tween/TweenShortcuts.h"

namespace engine {

class AudioSource;

// Tweens an audio source's volume from its current value (read when the tween starts) to `end`
// over `duration` seconds, targeted at the source.
std::shared_ptr<Tweener<float>> DOFade(AudioSource& source, float end, float duration);

} // namespace engine
