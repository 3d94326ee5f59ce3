/*
 * Turns the animation's parameter into a number and writes it into the label through the format
 * string, replacing the whole text at each call.
 */
#include "ui/visibility/EZAnimTextCount.h"

#include "core/helpers/ExtensionMethods.h"
#include "core/serialization/Const.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "ui/text/ReplacePlaceholder.h"

namespace Corvane {

void EZAnimTextCount::SetAnimationCallBack() {
    AnimationCallBack = [this](float v) {
        engine::RichText* label = m_Text.get();
        if (label == nullptr) {
            return;
        }
        // Clamping the parameter rather than the count works for counting down too. From 100 to
        // 200, a curve output of 1.1 gives 200, not 210.
        const float count = from + (to - from) * engine::Mathf::Clamp01(v);
        label->text(ReplacePlaceholder(m_Format, Const::String::PlaceholderValue,
                                       ExtensionMethods::ToRoundedText(count)));
    };
}

void EZAnimTextCount::Reflect(engine::TypeBuilder<EZAnimTextCount>& t) {
    t.Base<EZAnim<float>>();
    t.Field("text", &EZAnimTextCount::m_Text);
    t.Field("format", &EZAnimTextCount::m_Format);
}

} // namespace Corvane
