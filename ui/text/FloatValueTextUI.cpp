/*
 * Formats a float variable's new value, through the culture config when one is set and plainly
 * otherwise, and hands it to the base label.
 */
#include "ui/text/FloatValueTextUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"

void FloatValueTextUI::OnValueChanged(Changed data) {
    CultureTextFormatConfig* config = textFormatConfig();
    ShowValueText(config != nullptr ? config->Format(data.newValue())
                                    : engine::Format("{0}", data.newValue()));
}

void FloatValueTextUI::Reflect(engine::TypeBuilder<FloatValueTextUI>& t) {
    t.Base<ValueTextUI<float>>();
}
