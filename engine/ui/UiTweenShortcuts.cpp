/*
 * Builds tweens for UI components by handing TweenProperty a getter, a setter, an end value and a
 * duration. The lambdas capture the component by reference, so they must not run after it is
 * destroyed. Values are written through the component's own setters, so whatever those do happens
 * on each write.
 */
#include "engine/ui/UiTweenShortcuts.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

std::shared_ptr<Tweener<float>> DOFade(CanvasGroup& g, float end, float duration) {
    return TweenProperty<float>(
        g, [&g] { return g.alpha(); }, [&g](float a) { g.alpha(a); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOFade(Graphic& g, float end, float duration) {
    return TweenProperty<float>(
        g, [&g] { return g.color().a; },
        [&g](float a) {
            // The colour is read again on each write and only alpha is replaced, so red, green and
            // blue changed elsewhere during the fade survive.
            Color c = g.color();
            c.a = a;
            g.color(c);
        },
        end, duration);
}

// Drives all four channels, so running it together with DOFade on one graphic makes both write
// alpha.
std::shared_ptr<Tweener<Color>> DOColor(Graphic& g, const Color& end, float duration) {
    return TweenProperty<Color>(
        g, [&g] { return g.color(); }, [&g](const Color& c) { g.color(c); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOFontSize(TextBase& text, float end, float duration) {
    return TweenProperty<float>(
        text, [&text] { return text.fontSize(); }, [&text](float s) { text.fontSize(s); }, end, duration);
}

std::shared_ptr<Tweener<float>> DOFillAmount(Image& image, float end, float duration) {
    return TweenProperty<float>(
        image, [&image] { return image.fillAmount(); }, [&image](float f) { image.fillAmount(f); }, end,
        duration);
}

std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform& t, const Vector2& end, float duration) {
    return TweenProperty<Vector2>(
        t, [&t] { return t.anchoredPosition(); }, [&t](const Vector2& v) { t.anchoredPosition(v); }, end,
        duration);
}

std::shared_ptr<Tweener<Vector3>> DOAnchorPos3D(RectTransform& t, const Vector3& end, float duration) {
    return TweenProperty<Vector3>(
        t, [&t] { return t.anchoredPosition3D(); }, [&t](const Vector3& v) { t.anchoredPosition3D(v); }, end,
        duration);
}

std::shared_ptr<Tweener<Vector2>> DOSizeDelta(RectTransform& t, const Vector2& end, float duration) {
    return TweenProperty<Vector2>(
        t, [&t] { return t.sizeDelta(); }, [&t](const Vector2& v) { t.sizeDelta(v); }, end, duration);
}

// Packs two separate properties into one vector: x is the minimum width and y the minimum height.
// Both are written on every step.
std::shared_ptr<Tweener<Vector2>> DOMinSize(LayoutElement& e, const Vector2& end, float duration) {
    return TweenProperty<Vector2>(
        e,
        [&e] {
            return Vector2{e.minWidth(), e.minHeight()};
        },
        [&e](const Vector2& v) {
            e.minWidth(v.x);
            e.minHeight(v.y);
        },
        end, duration);
}

// Writes through the notifying setter, so onValueChanged is raised along the way and the range
// applies: an end of 15 on a 0..10 slider stops at 10. With whole numbers, 0.4 rounds to 0 and
// raises nothing from 0, while 0.6 becomes 1 and does.
std::shared_ptr<Tweener<float>> DOValue(Slider& s, float end, float duration) {
    return TweenProperty<float>(
        s, [&s] { return s.value(); }, [&s](float v) { s.value(v); }, end, duration);
}

} // namespace engine
