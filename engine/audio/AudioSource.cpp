#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Time.h"

namespace engine {
void EnsureAudioSystem() {
    static const bool installed = [] {
        FrameSystems::Add(FramePhase::Render, "Audio", [] {
            const auto sources = AudioSource::all();
            for (AudioSource* s : sources)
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
    m_Started = true;
}

float AudioSource::HeardVolume() const {
    if (!CanPlay()) return 0.0f;
    const AudioListener* l = AudioListener::active();
    const float d = l ? (l->transform().position() - transform().position()).magnitude() : 0.0f;
    return EffectiveVolume(d);
}

} // namespace engine
