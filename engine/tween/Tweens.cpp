/*
 * Makes the tweens that need no template; each maker configures its tween before adding it to the
 * current manager.
 */
#include "engine/tween/Tweens.h"

namespace engine {

std::shared_ptr<Tweener<float>> Tweens::Float(float from, float to, float duration,
                                              std::function<void(float)> onValue) {
    auto t = std::make_shared<Tweener<float>>(
        Tweener<float>::Getter{},
        [f = std::move(onValue)](const float& v) {
            // Calling an empty std::function throws, so a tween without a callback skips it.
            if (f) f(v);
        },
        to, duration);
    t->SetFrom(from);
    TweenManager::Current().Add(t);
    return t;
}

SequencePtr Tweens::Sequence() {
    auto s = std::make_shared<engine::Sequence>();
    TweenManager::Current().Add(s);
    return s;
}

TweenPtr Tweens::DelayedCall(float seconds, Tween::Callback callback, bool ignoreTimeScale) {
    // The wait is all delay: for 2 seconds the delay is 2 and the duration 0.
    auto t = std::make_shared<Tweener<float>>(Tweener<float>::Getter{}, Tweener<float>::Setter{}, 1.0f, 0.0f);
    t->SetFrom(0.0f);
    t->SetDelay(seconds).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    TweenManager::Current().Add(t);
    return t;
}

} // namespace engine
