/*
 * Builds tweens for transform properties by handing TweenProperty a getter, a setter and an end
 * value. Punch, shake and jump start from a plain move or scale tween and replace its
 * interpolation with a shape function of start, end and eased progress. The getters and setters
 * hold the Transform by reference, so they depend on the target from TargetOf to stop the tween
 * once the object is gone. Killing and completing find tweens by that same object address.
 */
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/object/Transform.h"

namespace engine {
namespace {

constexpr float k_Pi = 3.14159265358979f;

Vector3 Punch(const Vector3& start, const Vector3& punch, float t, int vibrato, float elasticity) {
    float s = std::sin(k_Pi * static_cast<float>(vibrato) * t);
    if (s < 0.0f) s *= elasticity;
    return start + punch * ((1.0f - t) * s);
}

// The shake's swing offsets, ending at zero: one more than the swings.
std::vector<Vector3> ShakeOffsets(float duration, float strength, int vibrato, float randomness,
                                  bool snapping, bool fadeOut) {
    // One fixed-seed generator serves every shake, so the swings of a shake depend on how many
    // draws earlier shakes made.
    static std::minstd_rand generator(20261231u);
    // The distribution needs its lower bound not above its upper one, so randomness must not be
    // negative.
    std::uniform_real_distribution<float> turn(-randomness, randomness);
    std::uniform_real_distribution<float> firstAngle(0.0f, 360.0f);
    // At least one swing, however short the shake: vibrato 10 over 0.5 s gives 5, while over 0.02
    // s it rounds to 0 and is raised to 1.
    const int swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<std::size_t>(swings) + 1);
    float angle = firstAngle(generator);
    for (int i = 0; i < swings; ++i) {
        // With fadeOut, 5 swings of strength 1 have lengths 1, 0.8, 0.6, 0.4 and 0.2; the zero
        // comes from the extra point added after the loop.
        const float length =
            fadeOut ? strength * (1.0f - static_cast<float>(i) / static_cast<float>(swings)) : strength;
        const float radians = angle * k_Pi / 180.0f;
        Vector3 offset(std::cos(radians) * length, std::sin(radians) * length, 0.0f);
        // Swings shorter than 0.5 round to no movement at all, so a weak or nearly faded shake
        // stands still when snapping.
        if (snapping) offset = Vector3(std::round(offset.x), std::round(offset.y), 0.0f);
        offsets.push_back(offset);
        // Half a turn plus a random part: randomness 0 swings back and forth along one line, 90
        // turns by 90 to 270 degrees.
        angle += 180.0f + turn(generator);
    }
    offsets.emplace_back(0.0f, 0.0f, 0.0f);
    return offsets;
}

} // namespace

// The key is the address as an Object, which DOKill and DOComplete also pass, so the two compare
// equal. The check captures the life token rather than the object, so it can run after the object
// is destroyed.
TweenTarget TargetOf(const Object& object) {
    auto life = object.LifeToken();
    return TweenTarget{&object, [life] { return !life.expired(); }};
}

std::shared_ptr<Tweener<Vector3>> DOMove(Transform& t, const Vector3& end, float duration) {
    return TweenProperty<Vector3>(
        t, [&t] { return t.position(); }, [&t](const Vector3& v) { t.position(v); }, end, duration);
}

// Tweens one axis of the world position. The setter reads the position afresh on each write and
// changes only x, so tweens or game code moving the other axes at the same time keep their effect.
std::shared_ptr<Tweener<float>> DOMoveX(Transform& t, float end, float duration) {
    return TweenProperty<float>(
        t, [&t] { return t.position().x; },
        [&t](float x) {
            Vector3 p = t.position();
            p.x = x;
            t.position(p);
        },
        end, duration);
}

std::shared_ptr<Tweener<float>> DOMoveY(Transform& t, float end, float duration) {
    return TweenProperty<float>(
        t, [&t] { return t.position().y; },
        [&t](float y) {
            Vector3 p = t.position();
            p.y = y;
            t.position(p);
        },
        end, duration);
}

std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform& t, const Vector3& end, float duration) {
    return TweenProperty<Vector3>(
        t, [&t] { return t.localPosition(); }, [&t](const Vector3& v) { t.localPosition(v); }, end, duration);
}

namespace {

// Shared by the three local move shortcuts; axis is 0 for x, 1 for y and 2 for z. As in DOMoveX,
// the other two components are read back on each write and left as they are.
std::shared_ptr<Tweener<float>> LocalAxis(Transform& t, int axis, float end, float duration) {
    return TweenProperty<float>(
        t, [&t, axis] { return t.localPosition()[axis]; },
        [&t, axis](float v) {
            Vector3 p = t.localPosition();
            p[axis] = v;
            t.localPosition(p);
        },
        end, duration);
}

std::shared_ptr<Tweener<float>> ScaleAxis(Transform& t, int axis, float end, float duration) {
    return TweenProperty<float>(
        t, [&t, axis] { return t.localScale()[axis]; },
        [&t, axis](float v) {
            Vector3 s = t.localScale();
            s[axis] = v;
            t.localScale(s);
        },
        end, duration);
}

} // namespace

std::shared_ptr<Tweener<float>> DOLocalMoveX(Transform& t, float end, float d) {
    return LocalAxis(t, 0, end, d);
}
std::shared_ptr<Tweener<float>> DOLocalMoveY(Transform& t, float end, float d) {
    return LocalAxis(t, 1, end, d);
}
std::shared_ptr<Tweener<float>> DOLocalMoveZ(Transform& t, float end, float d) {
    return LocalAxis(t, 2, end, d);
}

std::shared_ptr<Tweener<Vector3>> DOScale(Transform& t, float end, float duration) {
    return DOScale(t, Vector3{end, end, end}, duration);
}

std::shared_ptr<Tweener<Vector3>> DOScale(Transform& t, const Vector3& end, float duration) {
    return TweenProperty<Vector3>(
        t, [&t] { return t.localScale(); }, [&t](const Vector3& v) { t.localScale(v); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOScaleX(Transform& t, float end, float d) {
    return ScaleAxis(t, 0, end, d);
}
std::shared_ptr<Tweener<float>> DOScaleY(Transform& t, float end, float d) {
    return ScaleAxis(t, 1, end, d);
}

std::shared_ptr<Tweener<Quaternion>> DORotateQuaternion(Transform& t, const Quaternion& end, float duration) {
    return TweenProperty<Quaternion>(
        t, [&t] { return t.rotation(); }, [&t](const Quaternion& q) { t.rotation(q); }, end, duration);
}

// The angles become a single orientation, so full turns are lost: from no rotation, an end of 360
// degrees about one axis does not turn, and 270 turns 90 the other way.
std::shared_ptr<Tweener<Quaternion>> DORotate(Transform& t, const Vector3& endEuler, float duration) {
    return DORotateQuaternion(t, Quaternion::Euler(endEuler), duration);
}

std::shared_ptr<Tweener<Quaternion>> DOLocalRotate(Transform& t, const Vector3& endEuler, float duration) {
    return TweenProperty<Quaternion>(
        t, [&t] { return t.localRotation(); }, [&t](const Quaternion& q) { t.localRotation(q); },
        Quaternion::Euler(endEuler), duration);
}

std::shared_ptr<Tweener<Vector3>> DOPunchScale(Transform& t, const Vector3& punch, float duration,
                                               int vibrato, float elasticity) {
    // The current scale only fills the end parameter, as the shape ignores it. The scale to return
    // to is start, read when the tween starts, so a delayed punch comes back to the scale of that
    // moment.
    auto tw = DOScale(t, t.localScale(), duration);
    tw->SetShape([punch, vibrato, elasticity](const Vector3& start, const Vector3&, float e) {
        return Punch(start, punch, e, vibrato, elasticity);
    });
    // Replaces the default ease, which would otherwise stretch some swings and squeeze others,
    // since Punch takes both its fade and its sine from e.
    tw->SetEase(Ease::Linear);
    return tw;
}

std::shared_ptr<Tweener<Vector3>> DOPunchPosition(Transform& t, const Vector3& punch, float duration,
                                                  int vibrato, float elasticity) {
    auto tw = DOLocalMove(t, t.localPosition(), duration);
    tw->SetShape([punch, vibrato, elasticity](const Vector3& start, const Vector3&, float e) {
        return Punch(start, punch, e, vibrato, elasticity);
    });
    tw->SetEase(Ease::Linear);
    return tw;
}

std::shared_ptr<Tweener<Vector3>> DOShakePosition(Transform& t, float duration, float strength, int vibrato,
                                                  float randomness, bool snapping, bool fadeOut) {
    auto tw = DOLocalMove(t, t.localPosition(), duration);
    // The swings are drawn once, when the shake is made, and shared by pointer, so copying the
    // shape does not copy the table.
    auto offsets = std::make_shared<const std::vector<Vector3>>(
        ShakeOffsets(duration, strength, vibrato, randomness, snapping, fadeOut));
    tw->SetShape([offsets](const Vector3& start, const Vector3&, float e) {
        // From rest to the first swing, then from swing to swing, the last one back at rest.
        const auto& points = *offsets;
        // Each point ends one equal segment. With 6 points, e = 0.25 gives 1.5, halfway from
        // points[0] to points[1]. The clamp keeps an overshooting ease from producing a negative
        // index, and at e = 1 the segment is capped to the last one with f = 1, landing on the
        // zero offset.
        const float position = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(points.size());
        const auto segment = std::min(static_cast<std::size_t>(position), points.size() - 1);
        const Vector3 from = segment == 0 ? Vector3(0.0f, 0.0f, 0.0f) : points[segment - 1];
        const float f = std::min(position - static_cast<float>(segment), 1.0f);
        return start + from + (points[segment] - from) * f;
    });
    tw->SetEase(Ease::Linear);
    return tw;
}

std::shared_ptr<Tweener<Vector3>> DOJump(Transform& t, const Vector3& end, float jumpPower, int numJumps,
                                         float duration) {
    auto tw = DOMove(t, end, duration);
    // Zero or negative numJumps still makes one hop.
    const int hops = numJumps < 1 ? 1 : numJumps;
    tw->SetShape([jumpPower, hops](const Vector3& start, const Vector3& finish, float e) {
        Vector3 ground = start + (finish - start) * e;
        // The fraction of phase runs 0 to 1 within each hop, and 4f(1 - f) is a parabola peaking
        // at 1. With 2 hops, e = 0.25 gives f = 0.5 and a lift of jumpPower, and e = 0.5 touches
        // the ground path again.
        const float phase = e * static_cast<float>(hops);
        const float f = phase - std::floor(phase);
        // Without the cut at 1, an ease that overshoots the end would begin another hop there.
        const float lift = e >= 1.0f ? 0.0f : 4.0f * jumpPower * f * (1.0f - f);
        ground.y += lift;
        return ground;
    });
    return tw;
}

// Takes an Object so that the address matches the key made by TargetOf. A sequence holding a tween
// of this target is killed as a whole.
int DOKill(const Object& target, bool complete) {
    return Tweens::Kill(&target, complete);
}
int DOComplete(const Object& target) {
    return Tweens::Complete(&target);
}

} // namespace engine
