/*
 * Builds a float tween whose accessors hold the source by reference, so they must not run once it
 * is destroyed.
 */
#include "engine/audio/AudioTweenShortcuts.h"

#include "engine/audio/AudioSource.h"

namespace engine {

std::shared_ptr<Tweener<float>> DOFade(AudioSource& s, float end, float duration) {
    return TweenProperty<float>(
        s, [&s] { return s.volume; }, [&s](float v) { s.volume = v; }, end, duration);
}

} // namespace engine
