/*
 * Resizes an image inside its parent to show a fill, and reads the fill back from the image's
 * size. No fill value is stored, so the setter and getter must use the same padding and parent
 * size to agree. The tween joins the two: it reads its start through the getter and writes each
 * step through the setter.
 */
#include "core/helpers/ImageExtensions.h"

#include "engine/base/Error.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

const engine::RectTransform& ParentRect(const engine::Image& image) {
    const engine::Transform* parent = image.transform().parent();
    // The cast gives null for a missing parent too, so both cases throw.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(parent);
    if (rect == nullptr) {
        throw engine::NullReferenceError("The image's parent has no rect transform");
    }
    return *rect;
}

engine::RectTransform& OwnRect(const engine::Image& image) {
    engine::RectTransform* rect = image.rectTransform();
    if (rect == nullptr) {
        throw engine::NullReferenceError("The image has no rect transform");
    }
    return *rect;
}

float AlongAxis(const engine::Vector2& size, bool horizontal) {
    return horizontal ? size.x : size.y;
}

// The image's padding across the fill axis: its smallest filled size.
float Padding(const engine::Image& image, bool horizontal) {
    // Changing the raycast padding therefore also changes the smallest size; left 10 and right 20
    // make it 30.
    const engine::Vector4& p = image.raycastPadding(); // left, bottom, right, top
    return horizontal ? p.x + p.z : p.y + p.w;
}

} // namespace

void ImageExtensions::SetSlicedFillAmount(engine::Image& image, float fill, bool isHorizontal,
                                          bool isInverse) {
    const float parentSize = AlongAxis(ParentRect(image).rect().size(), isHorizontal);
    const float t = parentSize == 0.0f ? 0.0f : engine::Mathf::Clamp01(fill);
    const float minSize = Padding(image, isHorizontal);
    // With a parent of 200, a padding of 40 and a fill of 0.5, the size is 40 + 160 * 0.5 = 120.
    const float size = minSize + (parentSize - minSize) * t;
    const engine::RectEdge edge = isHorizontal
                                      ? (isInverse ? engine::RectEdge::Right : engine::RectEdge::Left)
                                      : (isInverse ? engine::RectEdge::Top : engine::RectEdge::Bottom);
    // The inset of 0 pins the image to the chosen edge, so it grows towards the opposite one.
    OwnRect(image).SetInsetAndSizeFromParentEdge(edge, 0.0f, size);
}

float ImageExtensions::GetSlicedFillAmount(const engine::Image& image, bool isHorizontal) {
    const float parentSize = AlongAxis(ParentRect(image).rect().size(), isHorizontal);
    const float minSize = Padding(image, isHorizontal);
    // Equal sizes leave no room to fill and would make the divisor below zero.
    if (minSize == parentSize) {
        return 0.0f;
    }
    const float ownSize = AlongAxis(OwnRect(image).rect().size(), isHorizontal);
    // This inverts the setter's formula: a size of 120 with padding 40 and parent 200 gives 80 /
    // 160 = 0.5.
    const float t = engine::Mathf::Clamp01((ownSize - minSize) / (parentSize - minSize));
    return parentSize == 0.0f ? 0.0f : parentSize * t / parentSize;
}

std::shared_ptr<engine::Tweener<float>> ImageExtensions::DOSlicedFillAmount(engine::Image& image,
                                                                            float endValue, float duration,
                                                                            bool isHorizontal,
                                                                            bool isInverse) {
    const float end = engine::Mathf::Clamp01(endValue);
    // The callbacks keep this bare pointer after the method returns, so the image must live as
    // long as the tween runs.
    engine::Image* target = &image;
    auto tween =
        engine::Tweens::To([target, isHorizontal] { return GetSlicedFillAmount(*target, isHorizontal); },
                           [target, isHorizontal, isInverse](float value) {
                               SetSlicedFillAmount(*target, value, isHorizontal, isInverse);
                           },
                           end, duration);
    tween->SetTarget(engine::TargetOf(image));
    return tween;
}
