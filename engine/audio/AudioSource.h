#pragma once
#include <vector>

#include "engine/audio/AudioPlayback.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

// Plays clips at its object's position (PlayOneShot alongside). Sources advance in the frame loop
// on unscaled time; playOnAwake starts the clip when the source is first enabled. `spatialBlend`
// 1 makes its loudness fall with the distance to the listener.
class AudioSource : public Behaviour, public AudioPlayback {
public:
    AudioSource();
    ~AudioSource() override;
    // The gain heard at the active listener (or at the source when there is none).
    float HeardVolume() const;
    static const std::vector<AudioSource*>& all() { return all_; }

protected:
    void OnEnable() override;

private:
    bool started_ = false;
    static inline std::vector<AudioSource*> all_;
};

// Puts audio source updates into the frame loop (after LateUpdate); once per process.
void EnsureAudioSystem();

// Where sounds are heard from; pause and volume are global.
class AudioListener : public Behaviour {
public:
    static bool pause() { return AudioListenerState::pause; }
    static void pause(bool p) { AudioListenerState::pause = p; }
    static float volume() { return AudioListenerState::volume; }
    static void volume(float v) { AudioListenerState::volume = v < 0.0f ? 0.0f : v; }
    static AudioListener* active() { return active_; }

    ~AudioListener() override {
        if (active_ == this) active_ = nullptr;
    }

protected:
    void OnEnable() override { active_ = this; }
    void OnDisable() override {
        if (active_ == this) active_ = nullptr;
    }

private:
    static inline AudioListener* active_ = nullptr;
};

}  // namespace engine
