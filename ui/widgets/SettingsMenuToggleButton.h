#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class PPrefBoolVariable;

namespace engine {
class RichText;
class Toggle;
} // namespace engine

// Binds one toggle of the settings screen to one preference-backed bool and captions it with the
// translated ON or OFF. Writing the variable is the whole effect: the managers follow its change event.
class SettingsMenuToggleButton : public engine::Behaviour {
public:
    void pprefBool(engine::Ref<PPrefBoolVariable> variable) { m_PPrefBool = std::move(variable); }
    void toggle(engine::Ref<engine::Toggle> toggle) { m_Toggle = std::move(toggle); }
    void toggleStateText(engine::Ref<engine::RichText> text) { m_ToggleStateText = std::move(text); }

    static void Reflect(engine::TypeBuilder<SettingsMenuToggleButton>& t);

protected:
    // Shows the stored value every time, so a change made elsewhere is seen when the screen opens.
    void OnEnable() override;

private:
    void ToggleAction(bool isOn);
    void ShowCaption(bool isOn) const;

    engine::Ref<PPrefBoolVariable> m_PPrefBool;
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::RichText> m_ToggleStateText;
};
