#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "services/audio/GeneralSFX.h"
#include "services/audio/SoundID.h"

// Plays a sound each time the button on its own object is clicked.
class ButtonClickSound : public engine::Behaviour {
public:
    const SoundID& soundEnum() const noexcept { return m_SoundEnum; }
    float volumn() const noexcept { return m_Volumn; }

    static void Reflect(engine::TypeBuilder<ButtonClickSound>& t);

protected:
    void Start() override;

private:
    void OnClick();

    SoundID m_SoundEnum{GeneralSFX::UITapButton};
    float m_Volumn = 1.0f;
};
