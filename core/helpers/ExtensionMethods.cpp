/*
 * Turns numbers, names and timestamps into display text, finds the nearest number in a list and
 * animates labels. Both ToRoundedText forms share one path: cut the number to its four leading
 * digits, take the first suffix that fits, then format in the current culture. The two tween
 * methods return before their animation has played, so their callbacks capture handles and values
 * instead of the reference parameters.
 */
#include "core/helpers/ExtensionMethods.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"
#include "engine/object/Destroy.h"
#include "engine/object/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Suffix {
    double threshold; // compared as given (double for the int form, rounded to float for the float form)
    double divisor;
    const char* text;
};

// Ordered from largest to smallest, since the first threshold reached wins. K starts at 1e4 but
// divides by 1e3, so 9999 keeps all its digits while 12345 becomes 12.34K.
constexpr Suffix k_Suffixes[] = {
    {1e15, 1e15, "Q"}, {1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e4, 1e3, "K"},
};

// Count of digits beyond the four leading ones: max(0, log10(x) - 3), truncated.
int DigitExponent(double x) {
    // The floor of 0 covers numbers below 1000 and also 0, whose logarithm is minus infinity. For
    // 12345 the result is 4.09 - 3, cut to 1.
    return static_cast<int>(std::max(0.0, std::log10(x) - 3.0));
}

// k must not exceed 19, as 10 to the power 20 does not fit 64 bits.
uint64_t PowerOfTen(int k) {
    uint64_t d = 1;
    for (int i = 0; i < k; ++i)
        d *= 10;
    return d;
}

std::string WithSuffix(double quotient, const char* suffix, const engine::Culture& culture) {
    return engine::FormatNumber(quotient, "0.##", culture) + suffix;
}

// The Unicode scalar starting at pos and its length in bytes; an invalid byte counts as one character.
std::size_t SequenceLength(std::string_view text, std::size_t pos, char32_t& cp) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // Stands for a one-byte character or an invalid byte, both of which the caller counts as one
    // unit.
    cp = lead;
    // Also stops a sequence cut off by the end of the text from being read past it. The result is
    // at least 1, so a loop over the text keeps advancing.
    if (length <= 1 || pos + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 1;
    }
    cp = length == 4 ? 0x10000 : 0; // only whether it needs a surrogate pair matters
    return length;
}

} // namespace

std::string ExtensionMethods::ToRoundedText(int32_t number) {
    if (number < 0) return "0";
    const auto culture = engine::Culture::Current();
    const uint64_t d = PowerOfTen(DigitExponent(static_cast<double>(number)));
    // Integer division drops the trailing digits: 999999 has d = 100 and becomes 999900, shown as
    // 999.9K. Uncut, two-decimal rounding would give 1000K.
    const uint64_t v = static_cast<uint64_t>(number) / d * d;
    for (const auto& suffix : k_Suffixes) {
        if (static_cast<double>(v) >= suffix.threshold)
            return WithSuffix(static_cast<double>(v) / suffix.divisor, suffix.text, *culture);
    }
    return engine::FormatNumber(static_cast<int64_t>(v), "#,0", *culture);
}

std::string ExtensionMethods::ToRoundedText(float number) {
    if (number < 0.0f) return "0";
    const auto culture = engine::Culture::Current();
    // Must come before DigitExponent, because an infinite or NaN logarithm cannot be converted to
    // int. Negative infinity has already returned as 0.
    if (!std::isfinite(number)) return engine::FormatNumber(number, "#,0", *culture);
    const int k = DigitExponent(static_cast<double>(number));
    double v = number;
    if (k > 19) {
        // Ten to the power k leaves the unsigned 64-bit range: cut in double precision instead.
        const double d = std::pow(10.0, k);
        v = std::floor(static_cast<double>(number) / d) * d;
    } else if (number >= 10000.0f) {
        const float d = static_cast<float>(PowerOfTen(k));
        v = std::floor(number / d) * d;
    }
    for (const auto& suffix : k_Suffixes) {
        // The threshold gets the same float rounding as the input. 1e15 as a float is
        // 999999986991104, which would miss the double 1e15 and fall to the T suffix.
        if (v >= static_cast<double>(static_cast<float>(suffix.threshold)))
            return WithSuffix(v / suffix.divisor, suffix.text, *culture);
    }
    return engine::FormatNumber(static_cast<float>(v), "#,0", *culture);
}

// Rounds to the nearest integer, halves to even in the default rounding mode (2.5 gives 2), and
// limits the result to maxValue.
int32_t ExtensionMethods::RoundToInt(float value, int32_t maxValue) {
    const float cap = static_cast<float>(maxValue);
    // NaN fails the comparison and so ends up as maxValue.
    const float m = value < cap ? value : cap;
    // Returned without a conversion back from float: the largest int32 becomes 2147483648 as a
    // float, which no longer fits an int32.
    if (m == cap) return maxValue;
    const double rounded = std::nearbyint(static_cast<double>(m));
    if (rounded < static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

// Lengths are counted in UTF-16 units, while the cut is a byte offset into the UTF-8 text. The
// dots come on top of the limit: nine letters with maxLetter 4 give four letters and "...".
std::string ExtensionMethods::GetNameTruncate(std::string_view name, int32_t maxLetter) {
    if (maxLetter < 0) throw engine::ArgumentOutOfRangeError("maxLetter must not be negative");
    std::size_t units = 0;
    std::size_t cut = std::string_view::npos; // byte offset where maxLetter units end
    std::size_t pos = 0;
    while (pos < name.size()) {
        char32_t cp = 0;
        const std::size_t length = SequenceLength(name, pos, cp);
        const std::size_t width = cp >= 0x10000 ? 2 : 1;
        // Set once, at the start of the first character that does not fit, so a two-unit character
        // is dropped whole and never split.
        if (cut == std::string_view::npos && units + width > static_cast<std::size_t>(maxLetter)) cut = pos;
        units += width;
        pos += length;
    }
    if (units <= static_cast<std::size_t>(maxLetter)) return std::string(name);
    return std::string(name.substr(0, cut)) + "...";
}

bool ExtensionMethods::CaseInsensitiveContains(std::string_view text, std::string_view value,
                                               engine::StringComparison comparison) {
    return engine::Contains(text, value, comparison);
}

// The timestamp is in seconds, and the result is in local time.
engine::DateTime ExtensionMethods::ToDateTime(int64_t timestamp) {
    return engine::DateTime::FromUnixSeconds(timestamp).ToLocalTime();
}

// An empty list gives 0 with index -1, so callers should look at index to tell this from a real 0.
float ExtensionMethods::FindClosest(const std::vector<float>& numbers, float target, int32_t& index) {
    index = -1;
    float best = 0.0f;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const float distance = std::fabs(numbers[i] - target);
        // The first element is taken whatever its distance. The strict comparison then keeps the
        // earlier of two equals: for 1 and 3 with target 2, index is 0.
        if (index < 0 || distance < bestDistance) {
            index = static_cast<int32_t>(i);
            best = numbers[i];
            bestDistance = distance;
        }
    }
    return best;
}

void ExtensionMethods::DOCount(engine::RichText& label, float from, float to, float duration,
                               CountText text) {
    engine::Ref<engine::RichText> target(label);
    auto tween = engine::Tweens::Float(from, to, duration, [target, text = std::move(text)](float number) {
        std::optional<std::string> shown;
        // Without a formatter, or when it returns no text, the number's plain text is shown.
        if (text) shown = text(number);
        target->text(shown ? std::move(*shown) : engine::ToText(number));
    });
    tween->SetTarget(engine::TargetOf(label));
}

void ExtensionMethods::DOFontSize(engine::Text& label, int32_t originalFontSize,
                                  int32_t destinationFontSize) {
    const float destination = static_cast<float>(destinationFontSize);
    engine::Ref<engine::Text> source(label);
    auto sequence = engine::Tweens::Sequence();
    // The zero-length steps jump to the destination size and full opacity; the label then returns
    // to its original size in 0.25 seconds.
    sequence->Append(engine::DOFontSize(label, destination, 0.0f))
        .Append(engine::DOFade(label, 1.0f, 0.0f))
        .Append(engine::DOFontSize(label, static_cast<float>(originalFontSize), 0.25f));
    sequence->SetTarget(engine::TargetOf(label));
    sequence->OnComplete([source, destination] {
        // The label may have been destroyed while the sequence ran.
        if (!source) return;
        engine::Text& copy = engine::Instantiate(*source, source->sceneObject().transform().parent());
        engine::DOFontSize(copy, destination, 0.4f);
        engine::DOFade(copy, 0.0f, 0.4f);
        // The delay outlasts the 0.4 second growth and fade, so the copy is already invisible when
        // it goes.
        engine::Destroy(copy.sceneObject(), 0.5f);
    });
}
