#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Object;
class Transform;

// The tween target of an engine object: kills and "is tweening" queries by the object, and the
// tween dies without callbacks when the object is destroyed.
TweenTarget TargetOf(const Object& object);

// A tween of one property of `owner` from `get()` (read when the tween starts) to `end`, written
// through `set`, targeted at `owner`: the form every component shortcut takes.
template <class T, class G, class S>
std::shared_ptr<Tweener<T>> TweenProperty(const Object& owner, G get, S set, const T& end, float duration) {
    auto t = Tweens::To(std::move(get), std::move(set), end, duration);
    t->SetTarget(TargetOf(owner));
    return t;
}

// Shortcuts: each tweens one property of a transform from its current value (read when the tween
// starts) to `end` over `duration` seconds, targeted at that component.
std::shared_ptr<Tweener<Vector3>> DOMove(Transform& t, const Vector3& end, float duration);
std::shared_ptr<Tweener<float>> DOMoveX(Transform& t, float end, float duration);
std::shared_ptr<Tweener<float>> DOMoveY(Transform& t, float end, float duration);
std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform& t, const Vector3& end, float duration);
std::shared_ptr<Tweener<float>> DOLocalMoveX(Transform& t, float end, float duration);
std::shared_ptr<Tweener<float>> DOLocalMoveY(Transform& t, float end, float duration);
std::shared_ptr<Tweener<float>> DOLocalMoveZ(Transform& t, float end, float duration);
std::shared_ptr<Tweener<Vector3>> DOScale(Transform& t, float end, float duration);
std::shared_ptr<Tweener<Vector3>> DOScale(Transform& t, const Vector3& end, float duration);
std::shared_ptr<Tweener<float>> DOScaleX(Transform& t, float end, float duration);
std::shared_ptr<Tweener<float>> DOScaleY(Transform& t, float end, float duration);
// Rotations take the shorter way to the given Euler angles (degrees).
std::shared_ptr<Tweener<Quaternion>> DORotate(Transform& t, const Vector3& endEuler, float duration);
std::shared_ptr<Tweener<Quaternion>> DOLocalRotate(Transform& t, const Vector3& endEuler, float duration);
std::shared_ptr<Tweener<Quaternion>> DORotateQuaternion(Transform& t, const Quaternion& end, float duration);

// Shakes the local scale by `punch` and returns to it: offset(t) = punch x (1 - t) x sin(pi x
// vibrato x t), the backward swings scaled by elasticity (0..1). Linear ease by default.
std::shared_ptr<Tweener<Vector3>> DOPunchScale(Transform& t, const Vector3& punch, float duration,
                                               int vibrato = 10, float elasticity = 1.0f);
std::shared_ptr<Tweener<Vector3>> DOPunchPosition(Transform& t, const Vector3& punch, float duration,
                                                  int vibrato = 10, float elasticity = 1.0f);
// Shakes the local position and comes back to it: about `vibrato` swings per second in the local XY
// plane, each turned from the reverse of the last by up to `randomness` degrees, of length `strength`
// (shrinking to 0 over the tween with `fadeOut`); `snapping` rounds the offsets to whole units. The
// swings come from a generator of their own, so shaking never moves the game's random draws. Linear.
std::shared_ptr<Tweener<Vector3>> DOShakePosition(Transform& t, float duration, float strength = 1.0f,
                                                  int vibrato = 10, float randomness = 90.0f,
                                                  bool snapping = false, bool fadeOut = true);
// Moves to `end` in `numJumps` hops of height `jumpPower` (world up); the ease shapes the ground path.
std::shared_ptr<Tweener<Vector3>> DOJump(Transform& t, const Vector3& end, float jumpPower, int numJumps,
                                         float duration);

// Kill or complete a component's tweens (shortcut tweens target the component).
int DOKill(const Object& target, bool complete = false);
int DOComplete(const Object& target);

} // namespace engine
