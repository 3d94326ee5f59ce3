#include "ui/widgets/SettingsMenuToggleButton.h"

#include "core/helpers/LocalizationHelper.h"
#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

void SettingsMenuToggleButton::OnEnable() {
    engine::Toggle& toggle = *m_Toggle;
    // The listener stays while disabled; taking the earlier registration out first keeps it to one
    // however often the screen opens.
    const engine::Delegate<void(bool)> listener(this, &SettingsMenuToggleButton::ToggleAction);
    toggle.onValueChanged().RemoveListener(listener);
    toggle.onValueChanged().AddListener(listener);
    const bool stored = m_PPrefBool->value();
    // A change raises the toggle's event, whose write-back stores the same value again.
    toggle.isOn(stored);
    ShowCaption(stored);
}

void SettingsMenuToggleButton::ToggleAction(bool isOn) {
    m_PPrefBool->value(isOn);
    ShowCaption(isOn);
}

void SettingsMenuToggleButton::ShowCaption(bool isOn) const {
    if (engine::RichText* caption = m_ToggleStateText.get()) {
        caption->text(LocalizationHelper::TranslateTerm(isOn ? LocalizationTerm::Settings_ON
                                                             : LocalizationTerm::Settings_OFF));
    }
}

void SettingsMenuToggleButton::Reflect(engine::TypeBuilder<SettingsMenuToggleButton>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_PPrefBool", &SettingsMenuToggleButton::m_PPrefBool).Private();
    t.Field("m_Toggle", &SettingsMenuToggleButton::m_Toggle).Private();
    t.Field("m_ToggleStateText", &SettingsMenuToggleButton::m_ToggleStateText).Private();
}
