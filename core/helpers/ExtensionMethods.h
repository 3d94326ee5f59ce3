#pragma once
#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/StringComparison.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Animator;
class Camera;
class CanvasGroup;
class Plane;
class RectTransform;
class RichText;
class ScrollRect;
class Text;
class Transform;
struct Color;
struct Color32;
struct Vector2;
struct Vector3;
} // namespace engine

// Number and text helpers used by every label that shows a number to the player.
class ExtensionMethods {
public:
    // Short text of a count: "#,0" below 10000, else the four leading digits kept and written "0.##"
    // with K, M, B, T or Q (12345 is "12.34K", 1235000 "1.24M"). Negative numbers give "0". Written in
    // the current culture.
    static std::string ToRoundedText(int32_t number);
    // The same in single precision; below 10000 the fraction is rounded ("#,0" of 9999.5 is "10,000").
    // NaN and infinities give the current culture's symbols; from 10^23 on the leading digits are cut in
    // double precision and Q carries a quotient of more than four digits (3e23 is "299900000Q").
    static std::string ToRoundedText(float number);

    // Nearest whole number (halves to even), never above maxValue; NaN gives maxValue and values below
    // the int range give its minimum.
    static int32_t RoundToInt(float value, int32_t maxValue);

    // The first maxLetter UTF-16 units of a UTF-8 name, then "..." when the name is longer. A character
    // that would be cut in half (a surrogate pair at the limit) is left out whole. A negative maxLetter
    // throws ArgumentOutOfRangeError.
    static std::string GetNameTruncate(std::string_view name, int32_t maxLetter);

    static bool CaseInsensitiveContains(std::string_view text, std::string_view value,
                                        engine::StringComparison comparison);

    // The value named `name` (case-sensitive) or given as a decimal number; the zero value otherwise.
    template <typename T>
    requires std::is_enum_v<T>
    static T ToEnumOfType(std::string_view name) {
        if (const auto value = engine::EnumType::Of<T>().TryParse(name)) return static_cast<T>(*value);
        return T{};
    }

    // 1970-01-01 00:00:00 UTC plus `timestamp` seconds, in local time.
    static engine::DateTime ToDateTime(int64_t timestamp);

    // The element closest to target (the first of equally close ones) and its index; 0 and -1 for an
    // empty list.
    static float FindClosest(const std::vector<float>& numbers, float target, int32_t& index);

    // The label's text function of a counted number; none means the number's default text.
    using CountText = std::function<std::optional<std::string>(float)>;
    // Counts from `from` to `to` over `duration` seconds (the tween engine's default ease), setting the
    // label's text at every update. The tween is the label's: it ends with the label.
    static void DOCount(engine::RichText& label, float from, float to, float duration, CountText text = {});
    // A pulse: the font size jumps to destinationFontSize, the colour's alpha to 1, then the size goes
    // back to originalFontSize over 0.25 s; then a copy of the label under its parent grows to
    // destinationFontSize and fades out over 0.4 s, and is destroyed after 0.5 s.
    static void DOFontSize(engine::Text& label, int32_t originalFontSize, int32_t destinationFontSize);

    // --- scene helpers (ExtensionMethodsScene.cpp) ---

    // Whether a pointer at the mouse position hits anything of the current event system's raycasters.
    static bool IsPointerOverUIObject();
    // Where the ray from the camera through the pointer (the mouse, the first touch on a phone) meets
    // the plane; a ray parallel to it gives its origin, a plane behind the camera a point behind it.
    static engine::Vector3 ScreenPointOnPlane(const engine::Plane& plane, const engine::Camera& camera);
    // Resets every trigger parameter of the animator's controller.
    static void ResetAllTriggers(engine::Animator& animator);

    // The normalised position that brings a point of the content (in content units from its lower left
    // corner) to the middle of the viewport; axes that do not scroll or whose content fits keep theirs.
    // The content's parent must be a rect transform (InvalidCastError).
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          const engine::Vector2& focusPoint);
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          const engine::RectTransform& item);
    static void FocusAtPoint(engine::ScrollRect& scrollView, const engine::Vector2& focusPoint);
    static void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item);

    // Red, green, blue (and alpha unless ignored) each approximately equal.
    static bool Approximate(const engine::Color& color, const engine::Color& other, bool ignoreAlpha = false);
    // Red, green and blue exactly equal; alpha is not compared.
    static bool IsEqualTo(const engine::Color& color, const engine::Color& other);
    static engine::Color ToGrayscale(const engine::Color& color);
    // The value of the colour's HSV form times brightness (above 1 allowed); alpha 1.
    static engine::Color ChangeBrightness(const engine::Color& color, float brightness);
    static engine::Color ToTransparent(const engine::Color& color);
    static engine::Color32 ToTransparent(const engine::Color32& color);

    // The group's running tweens are killed first; the callback, when given, runs on completion.
    static void FadeIn(engine::CanvasGroup& group, float duration, std::function<void()> onComplete = {},
                       bool isIndependentUpdate = false);
    static void FadeOut(engine::CanvasGroup& group, float duration, std::function<void()> onComplete = {},
                        bool isIndependentUpdate = false);
    // The transform's running tweens are killed first; the delay applies only when above 0.
    static void ScaleUp(engine::Transform& transform, float duration, std::function<void()> onComplete = {},
                        float delay = 0.0f);
    static void ScaleDown(engine::Transform& transform, float duration, std::function<void()> onComplete = {},
                          float delay = 0.0f);
};
