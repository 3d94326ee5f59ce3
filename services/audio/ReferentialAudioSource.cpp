/*
 * Feeds clips from a sound asset to the audio source on the same object. Awake finds the source
 * and either sets the single clip or starts the sequence routine; playOnAwake on the source
 * decides whether they start playing.
 */
#include "services/audio/ReferentialAudioSource.h"

#include "core/runtime/CommonRoutine.h"
#include "engine/assets/TypeBuilder.h"

namespace Corvane {

void ReferentialAudioSource::Awake() {
    audioSource = engine::Ref<engine::AudioSource>(sceneObject().GetComponent<engine::AudioSource>());
    if (!clip || !clip->clip || !audioSource) {
        return;
    }
    if (!clip->clips.empty()) {
        StartRoutine(PlaySequence());
        return;
    }
    audioSource->clip = clip->clip;
    if (audioSource->playOnAwake) {
        audioSource->Play();
    }
}

engine::Routine ReferentialAudioSource::PlaySequence() {
    // Copied because Clip can swap the asset during the waits; the loop then still walks the list
    // it began with.
    const auto clips = clip->clips;
    for (const auto& next : clips) {
        if (!audioSource) {
            co_return;
        }
        audioSource->clip = next;
        if (audioSource->playOnAwake) {
            audioSource->Play();
        }
        co_yield CommonRoutine::GetWaitForSeconds(k_SequenceStepSeconds);
    }
}

void ReferentialAudioSource::Clip(ReferentialSoundClip* value) {
    clip = engine::Ref<ReferentialSoundClip>(value);
    if (!audioSource) {
        return;
    }
    // Read before the clip changes, so the swap itself cannot alter the answer.
    const bool wasPlaying = audioSource->isPlaying();
    audioSource->clip = value ? value->clip : engine::Ref<engine::AudioClip>{};
    if (wasPlaying) {
        audioSource->Play();
    }
}

void ReferentialAudioSource::Reflect(engine::TypeBuilder<ReferentialAudioSource>& t) {
    t.Base<engine::Behaviour>();
    t.Field("audioSource", &ReferentialAudioSource::audioSource);
    t.Field("clip", &ReferentialAudioSource::clip).Private();
}

} // namespace Corvane
