/*
 * Shows progress as text that counts towards its target. A value change yields a start, an end and
 * a duration for SetValue, which writes the end at once or runs a coroutine that feeds
 * intermediate values to SetValueImmediately. That method remembers the number and has Write
 * compose the text from the parts the format flags select.
 */
#include "ui/progress/TextProgressBar.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Culture.h"
#include "engine/base/NumberText.h"
#include "engine/log/Log.h"

namespace Tessarine::GUI {

void TextProgressBar::Reflect(engine::TypeBuilder<TextProgressBar>& t) {
    t.Base<ProgressBar>();
    t.Field("m_TextAdapter", &TextProgressBar::m_TextAdapter).Private();
    t.Field("m_Format", &TextProgressBar::m_Format).Private();
    t.Field("m_Prefix", &TextProgressBar::m_Prefix).Private().Attribute(DrawIfAttribute("DrawFieldPrefix"));
    t.Field("m_Postfix", &TextProgressBar::m_Postfix)
        .Private()
        .Attribute(DrawIfAttribute("DrawFieldPostfix"));
    t.Field("m_TextValue", &TextProgressBar::m_TextValue).Private();
}

void TextProgressBar::Start() {
    // The adapter is initialised ahead of the base Start, so any text written from there on finds
    // it ready.
    m_TextAdapter.Init();
    ProgressBar::Start();
}

// Joins the selected parts in a fixed order: with every flag set, prefix "HP ", value 30, maximum
// 100 and postfix "!" give "HP 30/100!". The slash belongs to the maximum, so MaxValue without
// Value gives "/100".
void TextProgressBar::Write(const std::string& valueText, const std::string& maxText) {
    std::string text;
    if (Has(TextFormat::Prefix)) {
        text += m_Prefix;
    }
    if (Has(TextFormat::Value)) {
        text += valueText;
    }
    if (Has(TextFormat::MaxValue)) {
        text += "/" + maxText;
    }
    if (Has(TextFormat::Postfix)) {
        text += m_Postfix;
    }
    m_TextValue = text;
    m_TextAdapter.SetText(m_TextValue);
}

void TextProgressBar::SetValueImmediately(std::int32_t value) {
    if (!m_MinMaxIntProgress) {
        engine::Log::Error(TypeName() + " on \"" + name() + "\" needs a bound progress to show a value");
        return;
    }
    // Each animation step passes here too, so the remembered number also follows a count that is
    // still running.
    m_ShownInt = value;
    Write(engine::ToText(value), engine::ToText(m_MinMaxIntProgress->maxValue()));
}

void TextProgressBar::SetValueImmediately(float value) {
    if (!m_MinMaxFloatProgress) {
        engine::Log::Error(TypeName() + " on \"" + name() + "\" needs a bound progress to show a value");
        return;
    }
    m_ShownFloat = value;
    // Both numbers get two decimals in the current culture, so 2.5 may read "2.50" or "2,50".
    Write(engine::FormatNumber(value, "0.00", *engine::Culture::Current()),
          engine::FormatNumber(m_MinMaxFloatProgress->maxValue(), "0.00", *engine::Culture::Current()));
}

// The parameters are taken by value, so the coroutine frame holds its own copies for as long as
// the lerp runs.
template <class T> engine::Routine TextProgressBar::TextCounterCR(T oldValue, T value, float duration) {
    co_yield LerpFactor(duration,
                        [this, oldValue, value](float t) { SetValueImmediately(Step(oldValue, value, t)); });
}

void TextProgressBar::SetValue(std::int32_t oldValue, std::int32_t value, float animationDuration) {
    if (animationDuration <= 0.0f) {
        SetValueImmediately(value);
        return;
    }
    StartLerpRoutine(TextCounterCR(oldValue, value, animationDuration));
}

void TextProgressBar::SetValue(float oldValue, float value, float animationDuration) {
    if (animationDuration <= 0.0f) {
        SetValueImmediately(value);
        return;
    }
    StartLerpRoutine(TextCounterCR(oldValue, value, animationDuration));
}

// An inverted bar counts on from the text it shows, so it moves one way towards its target.
void TextProgressBar::OnValueChanged(Tessarine::Events::ValueDataChanged<std::int32_t> data) {
    const RangeProgress<std::int32_t>& progress = *m_MinMaxIntProgress;
    // A bar that is not inverted counts between the event's own values, whatever the text shows at
    // that moment.
    std::int32_t from = data.oldValue();
    std::int32_t to = data.newValue();
    if (m_Config.inverseValue) {
        // Before anything has been shown, the mirrored old value stands in: with a maximum of 100,
        // a change from 20 to 30 counts from 80 down to 70.
        from = m_ShownInt.value_or(progress.maxValue() - data.oldValue());
        to = progress.maxValue() - data.newValue();
    }
    SetValue(from, to, AnimationDuration(progress.inverseLerpValue()));
}

void TextProgressBar::OnValueChanged(Tessarine::Events::ValueDataChanged<float> data) {
    const RangeProgress<float>& progress = *m_MinMaxFloatProgress;
    float from = data.oldValue();
    float to = data.newValue();
    if (m_Config.inverseValue) {
        // Only the float overload sets m_ShownFloat, so int values shown earlier do not affect
        // this start.
        from = m_ShownFloat.value_or(progress.maxValue() - data.oldValue());
        to = progress.maxValue() - data.newValue();
    }
    SetValue(from, to, AnimationDuration(progress.inverseLerpValue()));
}

} // namespace Tessarine::GUI
