#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenShortcuts.h"

namespace engine {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class TextBase;
class LayoutElement;
class Slider;

// Tween shortcuts of the UI components: each tweens one property from its current value (read
// when the tween starts) to `end` over `duration` seconds, targeted at that component.
std::shared_ptr<Tweener<float>> DOFade(CanvasGroup& group, float end, float duration);
std::shared_ptr<Tweener<float>> DOFade(Graphic& graphic, float end, float duration);
std::shared_ptr<Tweener<Color>> DOColor(Graphic& graphic, const Color& end, float duration);
std::shared_ptr<Tweener<float>> DOFontSize(TextBase& text, float end, float duration);
std::shared_ptr<Tweener<float>> DOFillAmount(Image& image, float end, float duration);
std::shared_ptr<Tweener<Vector2>> DOAnchorPos(RectTransform& t, const Vector2& end, float duration);
std::shared_ptr<Tweener<Vector3>> DOAnchorPos3D(RectTransform& t, const Vector3& end, float duration);
std::shared_ptr<Tweener<Vector2>> DOSizeDelta(RectTransform& t, const Vector2& end, float duration);
std::shared_ptr<Tweener<Vector2>> DOMinSize(LayoutElement& e, const Vector2& end, float duration);
std::shared_ptr<Tweener<float>> DOValue(Slider& s, float end, float duration);

} // namespace engine
