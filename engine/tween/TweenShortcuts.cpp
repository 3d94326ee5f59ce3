#include "engine/tween/TweenShortcuts.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

template <class T, class G, class S>
std::shared_ptr<Tweener<T>> Make(const Object& owner, G get, S set, const T& end, float duration) {
    auto t = Tweens::To(std::move(get), std::move(set), end, duration);
    t->SetTarget(TargetOf(owner));
    return t;
}

Vector3 Punch(const Vector3& start, const Vector3& punch, float t, int vibrato, float elasticity) {
    float s = std::sin(kPi * static_cast<float>(vibrato) * t);
    if (s < 0.0f) s *= elasticity;
    return start + punch * ((1.0f - t) * s);
}

}  // namespace

TweenTarget TargetOf(const Object& object) {
    auto life = object.LifeToken();
    return TweenTarget{&object, [life] { return !life.expired(); }};
}

std::shared_ptr<Tweener<float>> DOFade(CanvasGroup& g, float end, float duration) {
    return Make<float>(g, [&g] { return g.alpha(); }, [&g](float a) { g.alpha(a); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOFade(Graphic& g, float end, float duration) {
    return Make<float>(
        g, [&g] { return g.color().a; },
        [&g](float a) {
            Color c = g.color();
            c.a = a;
            g.color(c);
        },
        end, duration);
}

std::shared_ptr<Tweener<Color>> DOColor(Graphic& g, const Color& end, float duration) {
    return Make<Color>(g, [&g] { return g.color(); }, [&g](const Color& c) { g.color(c); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOFontSize(TextBase& text, float end, float duration) {
    return Make<float>(text, [&text] { return text.fontSize(); }, [&text](float s) { text.fontSize(s); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOFillAmount(Image& image, float end, float duration) {
    return Make<float>(image, [&image] { return image.fillAmount(); }, [&image](float f) { image.fillAmount(f); }, end,
                       duration);
}

std::shared_ptr<Tweener<Vector3>> DOMove(Transform& t, const Vector3& end, float duration) {
    return Make<Vector3>(t, [&t] { return t.position(); }, [&t](const Vector3& v) { t.position(v); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOMoveX(Transform& t, float end, float duration) {
    return Make<float>(
        t, [&t] { return t.position().x; },
        [&t](float x) {
            Vector3 p = t.position();
            p.x = x;
            t.position(p);
        },
        end, duration);
}

std::shared_ptr<Tweener<float>> DOMoveY(Transform& t, float end, float duration) {
    return Make<float>(
        t, [&t] { return t.position().y; },
        [&t](float y) {
            Vector3 p = t.position();
            p.y = y;
            t.position(p);
        },
        end, duration);
}

std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform& t, const Vector3& end, float duration) {
    return Make<Vector3>(t, [&t] { return t.localPosition(); }, [&t](const Vector3& v) { t.localPosition(v); }, end,
                         duration);
}

namespace {

std::shared_ptr<Tweener<float>> LocalAxis(Transform& t, int axis, float end, float duration) {
    return Make<float>(
        t, [&t, axis] { return t.localPosition()[axis]; },
        [&t, axis](float v) {
            Vector3 p = t.localPosition();
            p[axis] = v;
            t.localPosition(p);
        },
        end, duration);
}

std::shared_ptr<Tweener<float>> ScaleAxis(Transform& t, int axis, float end, float duration) {
    return Make<float>(
        t, [&t, axis] { return t.localScale()[axis]; },
        [&t, axis](float v) {
            Vector3 s = t.localScale();
            s[axis] = v;
            t.localScale(s);
        },
        end, duration);
}

}  // namespace

std::shared_ptr<Tweener<float>> DOLocalMoveX(Transform& t, float end, float d) { return LocalAxis(t, 0, end, d); }
std::shared_ptr<Tweener<float>> DOLocalMoveY(Transform& t, float end, float d) { return LocalAxis(t, 1, end, d); }
std::shared_ptr<Tweener<float>> DOLocalMoveZ(Transform& t, float end, float d) { return LocalAxis(t, 2, end, d); }

std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform& t, const Vector2& end, float duration) {
    return Make<Vector2>(t, [&t] { return t.anchoredPosition(); }, [&t](const Vector2& v) { t.anchoredPosition(v); },
                         end, duration);
}

std::shared_ptr<Tweener<Vector3>> DOAnchorPos3D(RectTransform& t, const Vector3& end, float duration) {
    return Make<Vector3>(t, [&t] { return t.anchoredPosition3D(); },
                         [&t](const Vector3& v) { t.anchoredPosition3D(v); }, end, duration);
}

std::shared_ptr<Tweener<Vector2>> DOSizeDelta(RectTransform& t, const Vector2& end, float duration) {
    return Make<Vector2>(t, [&t] { return t.sizeDelta(); }, [&t](const Vector2& v) { t.sizeDelta(v); }, end, duration);
}

std::shared_ptr<Tweener<Vector3>> DOScale(Transform& t, float end, float duration) {
    return DOScale(t, Vector3{end, end, end}, duration);
}

std::shared_ptr<Tweener<Vector3>> DOScale(Transform& t, const Vector3& end, float duration) {
    return Make<Vector3>(t, [&t] { return t.localScale(); }, [&t](const Vector3& v) { t.localScale(v); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOScaleX(Transform& t, float end, float d) { return ScaleAxis(t, 0, end, d); }
std::shared_ptr<Tweener<float>> DOScaleY(Transform& t, float end, float d) { return ScaleAxis(t, 1, end, d); }

std::shared_ptr<Tweener<Quaternion>> DORotateQuaternion(Transform& t, const Quaternion& end, float duration) {
    return Make<Quaternion>(t, [&t] { return t.rotation(); }, [&t](const Quaternion& q) { t.rotation(q); }, end,
                            duration);
}

std::shared_ptr<Tweener<Quaternion>> DORotate(Transform& t, const Vector3& endEuler, float duration) {
    return DORotateQuaternion(t, Quaternion::Euler(endEuler), duration);
}

std::shared_ptr<Tweener<Quaternion>> DOLocalRotate(Transform& t, const Vector3& endEuler, float duration) {
    return Make<Quaternion>(t, [&t] { return t.localRotation(); }, [&t](const Quaternion& q) { t.localRotation(q); },
                            Quaternion::Euler(endEuler), duration);
}

std::shared_ptr<Tweener<Vector2>> DOMinSize(LayoutElement& e, const Vector2& end, float duration) {
    return Make<Vector2>(
        e, [&e] { return Vector2{e.minWidth(), e.minHeight()}; },
        [&e](const Vector2& v) {
            e.minWidth(v.x);
            e.minHeight(v.y);
        },
        end, duration);
}

std::shared_ptr<Tweener<float>> DOValue(Slider& s, float end, float duration) {
    return Make<float>(s, [&s] { return s.value(); }, [&s](float v) { s.value(v); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOFade(AudioSource& s, float end, float duration) {
    return Make<float>(s, [&s] { return s.volume; }, [&s](float v) { s.volume = v; }, end, duration);
}

std::shared_ptr<Tweener<Vector3>> DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato,
                                               float elasticity) {
    auto tw = DOScale(t, t.localScale(), duration);
    tw->SetShape([punch, vibrato, elasticity](const Vector3& start, const Vector3&, float e) {
        return Punch(start, punch, e, vibrato, elasticity);
    });
    tw->SetEase(Ease::Linear);
    return tw;
}

std::shared_ptr<Tweener<Vector3>> DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato,
                                                  float elasticity) {
    auto tw = DOLocalMove(t, t.localPosition(), duration);
    tw->SetShape([punch, vibrato, elasticity](const Vector3& start, const Vector3&, float e) {
        return Punch(start, punch, e, vibrato, elasticity);
    });
    tw->SetEase(Ease::Linear);
    return tw;
}

std::shared_ptr<Tweener<Vector3>> DOJump(Transform& t, const Vector3& end, float jumpPower, int numJumps,
                                         float duration) {
    auto tw = DOMove(t, end, duration);
    const int hops = numJumps < 1 ? 1 : numJumps;
    tw->SetShape([jumpPower, hops](const Vector3& start, const Vector3& finish, float e) {
        Vector3 ground = start + (finish - start) * e;
        const float phase = e * static_cast<float>(hops);
        const float f = phase - std::floor(phase);
        const float lift = e >= 1.0f ? 0.0f : 4.0f * jumpPower * f * (1.0f - f);
        ground.y += lift;
        return ground;
    });
    return tw;
}

int DOKill(const Object& target, bool complete) { return Tweens::Kill(&target, complete); }
int DOComplete(const Object& target) { return Tweens::Complete(&target); }

}  // namespace engine
