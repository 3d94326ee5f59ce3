#pragma once
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

// Plays clips at its object's position (PlayOneShot alongside). Sources advance in the frame loop
// on unscaled time; playOnAwake starts the clip when the source is first enabled. `spatialBlend`
// 1 makes its loudness fall with the distance to the listener.
class AudioSource : public Behaviour, public AudioPlayback {
public:
    static void Reflect(TypeBuilder<AudioSource>& t);
    AudioSource();
    ~AudioSource() override;
    // A disabled source, or one on an inactive object, is silent: it starts nothing.
    void Play();
    void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1.0f);
    bool CanPlay() const;
    // The gain heard at the active listener (or at the source when there is none); 0 while the
    // source is disabled or its object inactive.
    float HeardVolume() const;
    // The stereo balance heard at the active listener, -1..1: panStereo for the 2D part, blended by
    // spatialBlend with where the source sits left or right of the listener.
    float HeardPan() const;
    static const std::vector<AudioSource*>& all() { return s_All; }

protected:
    void OnEnable() override;

private:
    bool m_Started = false;
    static inline std::vector<AudioSource*> s_All;
};

// Puts audio source updates into the frame loop (after LateUpdate); once per process.
void EnsureAudioSystem();

// Where sounds are heard from; pause and volume are global.
class AudioListener : public Behaviour {
public:
    static void Reflect(TypeBuilder<AudioListener>& t);
    static bool pause() { return AudioListenerState::pause; }
    static void pause(bool p) { AudioListenerState::pause = p; }
    static float volume() { return AudioListenerState::volume; }
    static void volume(float v) { AudioListenerState::volume = v < 0.0f ? 0.0f : v; }
    static AudioListener* active() { return s_Active; }

    ~AudioListener() override {
        if (s_Active == this) s_Active = nullptr;
    }

protected:
    void OnEnable() override { s_Active = this; }
    void OnDisable() override {
        if (s_Active == this) s_Active = nullptr;
    }

private:
    static inline AudioListener* s_Active = nullptr;
};

} // namespace engine
