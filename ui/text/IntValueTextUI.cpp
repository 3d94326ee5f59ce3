/*
 * Formats a 32-bit integer variable's value for the base label, using the culture config if set;
 * 12 in "Gold: {value}" shows "Gold: 12".
 */
#include "ui/text/IntValueTextUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"

void IntValueTextUI::OnValueChanged(Changed data) {
    CultureTextFormatConfig* config = textFormatConfig();
    ShowValueText(config != nullptr ? config->Format(data.newValue())
                                    : engine::Format("{0}", data.newValue()));
}

void IntValueTextUI::Reflect(engine::TypeBuilder<IntValueTextUI>& t) {
    t.Base<ValueTextUI<std::int32_t>>();
}
