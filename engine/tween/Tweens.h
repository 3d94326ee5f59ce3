#pragma once
#include <string>

#include "engine/tween/TweenManager.h"

namespace engine {

// The tweening entry points game code uses; every tween made here joins TweenManager::Current().
struct Tweens {
    template <class T, class G, class S>
    static std::shared_ptr<Tweener<T>> To(G getter, S setter, T end, float duration) {
        auto t = std::make_shared<Tweener<T>>(typename Tweener<T>::Getter(std::move(getter)),
                                              typename Tweener<T>::Setter(std::move(setter)), end, duration);
        t->template BindDirectSetter<S>();
        TweenManager::Current().Add(t);
        return t;
    }
    // A tween that drives nothing but its callbacks (waits, virtual tweens): a float 0 to 1.
    static std::shared_ptr<Tweener<float>> Float(float from, float to, float duration,
                                                 std::function<void(float)> onValue);
    static SequencePtr Sequence();
    // A tween that only waits `seconds` and then raises its completion.
    static TweenPtr DelayedCall(float seconds, Tween::Callback callback, bool ignoreTimeScale = false);

    static int Kill(const void* target, bool complete = false) { return M().Kill(target, complete); }
    static int Kill(int id, bool complete = false) { return M().Kill(id, complete); }
    static int Kill(const std::string& id, bool complete = false) { return M().Kill(id, complete); }
    static int KillAll(bool complete = false) { return M().KillAll(complete); }
    static int Complete(const void* target) { return M().Complete(target); }
    static bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false) {
        return M().IsTweening(target, alsoCheckIfIsPlaying);
    }
    static bool IsTweening(int id, bool alsoCheckIfIsPlaying = false) {
        return M().IsTweening(id, alsoCheckIfIsPlaying);
    }
    static int TotalActiveTweens() { return M().TotalActiveTweens(); }
    static void Update(float deltaTime, float unscaledDeltaTime) { M().Update(deltaTime, unscaledDeltaTime); }
    static void Clear() { M().Clear(); }

private:
    static TweenManager& M() { return TweenManager::Current(); }
};

} // namespace engine
