/*
 * Constructed sources sit in a shared list until destroyed, and a frame callback advances the
 * active ones on unscaled time. The constructor makes sure that callback is installed. Play
 * requests pass a CanPlay gate before reaching AudioPlayback, and the Heard methods work out gain
 * and balance from the active listener's transform.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMix.h"
#include "engine/object/Transform.h"
#include "engine/pool/ListPool.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Time.h"

namespace engine {
void EnsureAudioSystem() {
    // The static initialiser runs once, so later constructors do not add a second callback that
    // would advance sources twice per frame.
    static const bool installed = [] {
        FrameSystems::Add(FramePhase::Render, "Audio", [] {
            // A copy is walked because constructing a source during the loop pushes onto s_All and
            // could invalidate its iterators.
            auto sources = ListPool<AudioSource*>::ScopedCopy(AudioSource::all());
            for (AudioSource* s : *sources)
                if (s->isActiveAndEnabled()) s->Advance(Time::unscaledDeltaTime());
        });
        OnEngineReset([] {
            AudioListenerState::pause = false;
            AudioListenerState::volume = 1.0f;
        });
        return true;
    }();
    (void)installed;
}

AudioSource::AudioSource() {
    s_All.push_back(this);
    EnsureAudioSystem();
}

AudioSource::~AudioSource() {
    std::erase(s_All, this);
}

bool AudioSource::CanPlay() const {
    return enabled() && sceneObject().activeInHierarchy();
}

void AudioSource::Play() {
    if (CanPlay()) AudioPlayback::Play();
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
    if (CanPlay()) AudioPlayback::PlayOneShot(std::move(shot), volumeScale);
}

void AudioSource::OnEnable() {
    if (!m_Started && playOnAwake && clip) AudioPlayback::Play();
    // Set even when nothing played, so only the first enable can start the clip.
    m_Started = true;
}

float AudioSource::HeardPan() const {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    float spatial = 0.0f;
    if (const AudioListener* l = AudioListener::active(); l != nullptr && blend > 0.0f) {
        const Vector3 offset = transform().position() - l->transform().position();
        // Undoing the listener's rotation makes local.x the left-right offset as the listener
        // faces.
        const Vector3 local = Quaternion::Inverse(l->transform().rotation()) * offset;
        spatial = AudioMix::SpatialPan(local.x, offset.magnitude());
    }
    // With blend 0.25, panStereo -1 and spatial 1 this gives -0.75 + 0.25 = -0.5. Without a
    // listener the spatial part is 0.
    return std::clamp((1.0f - blend) * panStereo + blend * spatial, -1.0f, 1.0f);
}

float AudioSource::HeardVolume() const {
    if (!CanPlay()) return 0.0f;
    const AudioListener* l = AudioListener::active();
    const float d = l ? (l->transform().position() - transform().position()).magnitude() : 0.0f;
    return EffectiveVolume(d);
}

} // namespace engine
