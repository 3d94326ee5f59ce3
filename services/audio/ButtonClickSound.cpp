/*
 * Hooks the click of the button on the same object to the sound manager, which finds the clip by
 * its enum key.
 */
#include "services/audio/ButtonClickSound.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Selectable.h"
#include "services/audio/SoundManager.h"

void ButtonClickSound::Start() {
    if (auto* button = sceneObject().GetComponent<engine::Button>()) {
        button->onClick().AddListener(this, &ButtonClickSound::OnClick);
    }
}

void ButtonClickSound::OnClick() {
    // Fetched at each click, so a click while no manager exists is silent.
    if (auto* manager = Corvane::Template::SoundManager::Instance()) {
        manager->PlaySFX(m_SoundEnum.value(), m_Volumn);
    }
}

void ButtonClickSound::Reflect(engine::TypeBuilder<ButtonClickSound>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_SoundEnum", &ButtonClickSound::m_SoundEnum).Private();
    t.Field("m_Volumn", &ButtonClickSound::m_Volumn).Private();
}
