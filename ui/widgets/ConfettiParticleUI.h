#pragma once
#include "core/runtime/Singleton.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Routine.h"

// The scene's one confetti burst over the UI.
class ConfettiParticleUI : public Singleton<ConfettiParticleUI> {
public:
    // Clears what is flying and starts the confetti again a hundredth of a second later (scaled
    // time), with its sound; a call within that wait replaces the pending start.
    void PlayFX();

    engine::Ref<engine::ParticleSystem> confettiFX;
    engine::RoutineHandle delayToPlayConfettiRoutine;

    static constexpr float k_PlayDelay = 0.01f;

    static void Reflect(engine::TypeBuilder<ConfettiParticleUI>& t);

private:
    void PlayNow();
};
