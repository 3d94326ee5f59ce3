/*
 * Turns float, integer and string variable values into label text. The base calls the handlers on
 * enabling and on every change, and ShowValueText puts the result into the blueprint, so repeated
 * updates do not build on earlier output.
 */
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"
#include "ui/text/FloatValueTextUI.h"
#include "ui/text/IntValueTextUI.h"
#include "ui/text/StringValueTextUI.h"

void FloatValueTextUI::OnValueChanged(Changed data) {
    CultureTextFormatConfig* config = textFormatConfig();
    ShowValueText(config != nullptr ? config->Format(data.newValue())
                                    : engine::Format("{0}", data.newValue()));
}

void FloatValueTextUI::Reflect(engine::TypeBuilder<FloatValueTextUI>& t) {
    t.Base<ValueTextUI<float>>();
}

void IntValueTextUI::OnValueChanged(Changed data) {
    CultureTextFormatConfig* config = textFormatConfig();
    ShowValueText(config != nullptr ? config->Format(data.newValue())
                                    : engine::Format("{0}", data.newValue()));
}

void IntValueTextUI::Reflect(engine::TypeBuilder<IntValueTextUI>& t) {
    t.Base<ValueTextUI<std::int32_t>>();
}

// The string is shown as it is; a format config has no effect here even when set.
void StringValueTextUI::OnValueChanged(Changed data) {
    ShowValueText(data.newValue());
}

void StringValueTextUI::Reflect(engine::TypeBuilder<StringValueTextUI>& t) {
    t.Base<ValueTextUI<std::string>>();
}
