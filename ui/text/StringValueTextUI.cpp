/*
 * Passes a string variable's new value unformatted to the base label.
 */
#include "ui/text/StringValueTextUI.h"

#include "engine/assets/TypeBuilder.h"

void StringValueTextUI::OnValueChanged(Changed data) {
    ShowValueText(data.newValue());
}

void StringValueTextUI::Reflect(engine::TypeBuilder<StringValueTextUI>& t) {
    t.Base<ValueTextUI<std::string>>();
}
