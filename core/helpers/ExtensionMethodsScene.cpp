// The scene helpers of ExtensionMethods: pointers, scroll views, colours and short tweens.
#include "core/helpers/ExtensionMethods.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Error.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/player/Application.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweenShortcuts.h"

#include <cmath>
#include <vector>

namespace {

// A touch counts only on a mobile platform with at least one finger down. In every other case, a
// mobile platform without touches included, the mouse position is returned. Index 0 is read only
// after the count check.
engine::Vector3 PointerScreenPosition() {
    if (engine::Application::isMobilePlatform() && engine::Input::touchCount() > 0) {
        const engine::Vector2 touch = engine::Input::GetTouch(0).position;
        return {touch.x, touch.y, 0.0f};
    }
    return engine::Input::mousePosition();
}

// An empty callback is not handed to the tween, because calling an empty std::function throws.
void WithCompletion(engine::Tween& tween, std::function<void()> onComplete) {
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

} // namespace

bool ExtensionMethods::IsPointerOverUIObject() {
    const engine::EventSystem* events = engine::EventSystem::current();
    // Without a current event system there are no raycasters to ask, so nothing counts as hit.
    if (events == nullptr) {
        return false;
    }
    engine::PointerEventData pointer;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    pointer.position = engine::Vector2(mouse.x, mouse.y);
    std::vector<engine::RaycastResult> results;
    events->RaycastAll(pointer, results);
    return !results.empty();
}

engine::Vector3 ExtensionMethods::ScreenPointOnPlane(const engine::Plane& plane,
                                                     const engine::Camera& camera) {
    const engine::Ray ray = camera.ScreenPointToRay(PointerScreenPosition());
    const float d = engine::Vector3::Dot(ray.direction(), plane.normal());
    // The plane holds the points p with Dot(p, normal) + distance = 0. Putting origin + direction
    // * t in for p and solving gives t = n / d. With normal (0, 1, 0), distance 0, origin (0, 10,
    // 0) and direction (0, -1, 0), d is -1 and n is -10, so t is 10 and the result is (0, 0, 0).
    const float n = -engine::Vector3::Dot(ray.origin(), plane.normal()) - plane.distance();
    // A ray parallel to the plane has d near 0, and the fixed t keeps that case from dividing by
    // it.
    const float t = engine::Mathf::Approximately(d, 0.0f) ? 0.0f : n / d;
    return ray.origin() + ray.direction() * t;
}

void ExtensionMethods::ResetAllTriggers(engine::Animator& animator) {
    const engine::Ref<engine::AnimatorController> controller = animator.runtimeAnimatorController();
    if (!controller) {
        return;
    }
    for (const engine::AnimatorControllerParameter& parameter : controller->parameters) {
        // Only triggers are reset; parameters of other types keep their values.
        if (parameter.type == engine::AnimatorControllerParameterType::Trigger) {
            animator.ResetTrigger(parameter.name);
        }
    }
}

// Works out the position without moving the view. The scroll view must have its content set, since
// it is dereferenced at once.
engine::Vector2 ExtensionMethods::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                                 const engine::Vector2& focusPoint) {
    const engine::RectTransform& content = *scrollView.content;
    // The visible area is taken from the content's parent. The cast gives null for a missing
    // parent as well as for a plain transform, so both end in the error below.
    const auto* viewport = dynamic_cast<const engine::RectTransform*>(content.parent());
    if (viewport == nullptr) {
        throw engine::InvalidCastError("The scroll view's content must sit inside a rect transform");
    }
    const engine::Vector2 contentSize = content.rect().size();
    const engine::Vector2 viewSize = viewport->rect().size();
    const engine::Vector3 scale = content.localScale();
    // Starting from the current position is what lets an axis that fails its test below keep its
    // value.
    engine::Vector2 position = scrollView.normalizedPosition();
    // The strict comparison also keeps the divisor above zero. With content 1000 wide at scale 1,
    // a view of 200 and a focus at 300, the result is (300 - 100) / (1000 - 200) = 0.25. A focus
    // at 50 gives a negative quotient, clamped to 0, so a point near the edge is not centred.
    if (scrollView.horizontal && viewSize.x < contentSize.x * scale.x) {
        position.x = engine::Mathf::Clamp01((focusPoint.x * scale.x - viewSize.x * 0.5f) /
                                            (contentSize.x * scale.x - viewSize.x));
    }
    if (viewSize.y < contentSize.y * scale.y && scrollView.vertical) {
        position.y = engine::Mathf::Clamp01((focusPoint.y * scale.y - viewSize.y * 0.5f) /
                                            (contentSize.y * scale.y - viewSize.y));
    }
    return position;
}

engine::Vector2 ExtensionMethods::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                                 const engine::RectTransform& item) {
    const engine::RectTransform& content = *scrollView.content;
    // The rect's centre is used because the item's own position is its pivot, which need not lie
    // in the middle.
    const engine::Vector2 centre = item.rect().center();
    const engine::Vector3 world = item.TransformPoint(engine::Vector3(centre.x, centre.y, 0.0f));
    const engine::Vector3 local = content.InverseTransformPoint(world);
    const engine::Vector2 size = content.rect().size();
    const engine::Vector2 pivot = content.pivot();
    // Local coordinates count from the content's pivot, while the other overload expects them from
    // the lower left corner. For a width of 400, a pivot of 0.5 and a local x of -50, the point
    // passed on is -50 + 200 = 150.
    return CalculateFocusedScrollPosition(
        scrollView, engine::Vector2(local.x + size.x * pivot.x, local.y + size.y * pivot.y));
}

// The view jumps at once, without a tween; an axis that keeps its position is written back
// unchanged.
void ExtensionMethods::FocusAtPoint(engine::ScrollRect& scrollView, const engine::Vector2& focusPoint) {
    scrollView.normalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ExtensionMethods::FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item) {
    scrollView.normalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

bool ExtensionMethods::Approximate(const engine::Color& color, const engine::Color& other, bool ignoreAlpha) {
    using engine::Mathf;
    return Mathf::Approximately(color.r, other.r) && Mathf::Approximately(color.g, other.g) &&
           Mathf::Approximately(color.b, other.b) && (ignoreAlpha || Mathf::Approximately(color.a, other.a));
}

// There is no tolerance here, so colours that went through different arithmetic can differ in this
// test and still pass Approximate.
bool ExtensionMethods::IsEqualTo(const engine::Color& color, const engine::Color& other) {
    return color.r == other.r && color.g == other.g && color.b == other.b;
}

engine::Color ExtensionMethods::ToGrayscale(const engine::Color& color) {
    // The weights add up to 1, so white stays at 1 and black at 0, while pure green becomes 0.59.
    const float g = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {g, g, g, color.a};
}

engine::Color ExtensionMethods::ChangeBrightness(const engine::Color& color, float brightness) {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    engine::Color::RGBToHSV(color, h, s, v);
    // Hue and saturation pass through unchanged. A value of 0.8 with brightness 1.5 becomes 1.2,
    // which the last argument lets through.
    return engine::Color::HSVToRGB(h, s, v * brightness, true);
}

engine::Color ExtensionMethods::ToTransparent(const engine::Color& color) {
    return {color.r, color.g, color.b, 0.0f};
}

engine::Color32 ExtensionMethods::ToTransparent(const engine::Color32& color) {
    engine::Color32 out = color;
    out.a = 0;
    return out;
}

void ExtensionMethods::FadeIn(engine::CanvasGroup& group, float duration, std::function<void()> onComplete,
                              bool isIndependentUpdate) {
    // The kill must come before the new tween is made: afterwards it would end that one too, and
    // without it an older fade would keep writing the same alpha.
    engine::DOKill(group, false);
    auto tween = engine::DOFade(group, 1.0f, duration);
    // An independent update ignores the time scale, so the fade also runs while the game is paused
    // at scale 0.
    tween->SetUpdate(isIndependentUpdate);
    WithCompletion(*tween, std::move(onComplete));
}

// Only the alpha is animated here. A caller that wants the group deactivated afterwards has to do
// that in onComplete.
void ExtensionMethods::FadeOut(engine::CanvasGroup& group, float duration, std::function<void()> onComplete,
                               bool isIndependentUpdate) {
    engine::DOKill(group, false);
    auto tween = engine::DOFade(group, 0.0f, duration);
    tween->SetUpdate(isIndependentUpdate);
    WithCompletion(*tween, std::move(onComplete));
}

// The end is always scale one, not the scale the transform had before, so one set up at 2 ends at
// 1. The start is the current scale; to grow from nothing it must already be zero.
void ExtensionMethods::ScaleUp(engine::Transform& transform, float duration, std::function<void()> onComplete,
                               float delay) {
    engine::DOKill(transform, false);
    auto tween = engine::DOScale(transform, engine::Vector3::one(), duration);
    WithCompletion(*tween, std::move(onComplete));
    if (delay > 0.0f) {
        tween->SetDelay(delay);
    }
}

void ExtensionMethods::ScaleDown(engine::Transform& transform, float duration,
                                 std::function<void()> onComplete, float delay) {
    // This ends all tweens of the transform, so a move or rotation running on it stops as well.
    engine::DOKill(transform, false);
    auto tween = engine::DOScale(transform, engine::Vector3::zero(), duration);
    WithCompletion(*tween, std::move(onComplete));
    // The delay comes on top of the duration: 0.2 and 0.3 put the completion callback at about 0.5
    // seconds.
    if (delay > 0.0f) {
        tween->SetDelay(delay);
    }
}
