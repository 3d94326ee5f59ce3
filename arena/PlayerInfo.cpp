/*
 * Copies the name, avatar and flag of the contestant held by a variable into the widgets, and
 * registers the types involved.
 */
#include "arena/PlayerInfo.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

// Registers nothing, so the profile a contestant holds is not a reflected field.
void PlayerInfo::Reflect(engine::TypeBuilder<PlayerInfo>&) {}

void PlayerInfoVariable::Reflect(engine::TypeBuilder<PlayerInfoVariable>& t) {
    t.Base<Variable<std::shared_ptr<PlayerInfo>>>();
}

void PlayerInfoUI::ShowInfo() {
    const std::shared_ptr<PlayerInfo> contestant =
        m_InfoVariableOfMine ? m_InfoVariableOfMine->value() : std::shared_ptr<PlayerInfo>();
    const std::shared_ptr<PersonalInfo> profile = contestant ? contestant->personalInfo() : nullptr;
    // A missing variable, contestant or profile ends here, so the widgets keep what they showed
    // before instead of being cleared. Each widget is optional on its own: one left unset does not
    // stop the others.
    if (!profile) return;
    if (m_PlayerName) m_PlayerName->text(profile->name());
    if (m_AvatarImage) m_AvatarImage->sprite(profile->avatar());
    if (m_NationalFlagImage) m_NationalFlagImage->sprite(profile->nationalFlag());
}

void PlayerInfoUI::Reflect(engine::TypeBuilder<PlayerInfoUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_PlayerName", &PlayerInfoUI::m_PlayerName).Protected();
    t.Field("m_AvatarImage", &PlayerInfoUI::m_AvatarImage).Protected();
    t.Field("m_NationalFlagImage", &PlayerInfoUI::m_NationalFlagImage).Protected();
    t.Field("m_InfoVariableOfMine", &PlayerInfoUI::m_InfoVariableOfMine).Protected();
}
