/*
 * Restarts the confetti in two steps: PlayFX empties the particle system and schedules a short
 * delay, and PlayNow starts the particles and the sound when it ends. The routine handle links the
 * two and is set only while a start is pending.
 */
#include "ui/widgets/ConfettiParticleUI.h"

#include "core/runtime/CommonRoutine.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/EnumKey.h"
#include "engine/log/Log.h"
#include "services/audio/GeneralSFX.h"
#include "services/audio/SoundManager.h"

void ConfettiParticleUI::PlayFX() {
    // Stopping the earlier wait keeps two quick calls from starting the burst and its sound twice.
    if (delayToPlayConfettiRoutine) {
        StopRoutine(delayToPlayConfettiRoutine);
        delayToPlayConfettiRoutine = {};
    }
    confettiFX->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    confettiFX->Clear();
    delayToPlayConfettiRoutine =
        StartRoutine(Corvane::CommonRoutine::Delay(k_PlayDelay, false, [this] { PlayNow(); }));
}

void ConfettiParticleUI::PlayNow() {
    // The wait is over, so the handle is dropped; otherwise the next PlayFX would try to stop a
    // finished routine.
    delayToPlayConfettiRoutine = {};
    confettiFX->Play();
    // The particles do not depend on the sound: without a sound manager they play silently.
    if (auto* sound = Corvane::Template::SoundManager::Instance()) {
        sound->PlaySFX(engine::EnumKey(GeneralSFX::Confetti), 1.0f);
    } else {
        engine::Log::Warning("ConfettiParticleUI: no sound manager to play GeneralSFX.Confetti");
    }
}

void ConfettiParticleUI::Reflect(engine::TypeBuilder<ConfettiParticleUI>& t) {
    t.Base<Singleton<ConfettiParticleUI>>();
    t.Method("PlayFX", &ConfettiParticleUI::PlayFX);
    t.Field("confettiFX", &ConfettiParticleUI::confettiFX);
}
