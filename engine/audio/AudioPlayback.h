#pragma once
#include "engine/base/Enum.h"
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Ref.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };
ZR_ENUM(AudioRolloffMode, "engine::AudioRolloffMode", Logarithmic, Linear, Custom)

// The listener's global state: pausing stops every source that does not ignore it.
struct AudioListenerState {
    static inline bool pause = false;
    static inline float volume = 1.0f;
};

// What one audio source plays and how loud, advanced by time headless. A non-looping clip stops
// at its end; a looping one wraps. One-shots play alongside the clip and are dropped when done.
class AudioPlayback {
public:
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        float remaining = 0.0f;
        // Unscaled time of the call.
        float startTime = 0.0f;
    };

    Ref<AudioClip> clip;
    float volume = 1.0f;
    // Speed and pitch together (a designer's pitch slider); 1 as recorded.
    float pitch = 1.0f;
    // Stereo balance of the 2D part, -1 (left) .. 1 (right).
    float panStereo = 0.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    // 0 = 2D (no distance attenuation), 1 = fully 3D.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    bool isPlaying() const { return m_Playing && !m_Paused; }
    // Started and paused: UnPause continues at time(); Play starts again from the beginning.
    bool isPaused() const { return m_Playing && m_Paused; }
    float time() const { return m_Time; }
    void time(float t) { m_Time = t < 0.0f ? 0.0f : t; }
    int playCount() const { return m_PlayCount; }
    // Unscaled time of the last Play that started the clip.
    float playStartTime() const { return m_PlayStartTime; }

    void Play();
    void Stop();
    void Pause() { m_Paused = true; }
    void UnPause() { m_Paused = false; }
    void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1.0f);
    const std::vector<OneShot>& oneShots() const { return m_OneShots; }
    // Every one-shot ever played, for tests and diagnostics.
    const std::vector<OneShot>& oneShotHistory() const { return m_History; }

    void Advance(float unscaledDeltaTime);
    // Distance gain of the 3D part (1 inside minDistance), blended with 2D by spatialBlend.
    float DistanceGain(float distance) const;
    // The gain the source would be heard with at that distance (0 when muted).
    float EffectiveVolume(float distance) const;

private:
    bool m_Playing = false;
    bool m_Paused = false;
    float m_Time = 0.0f;
    int m_PlayCount = 0;
    float m_PlayStartTime = 0.0f;
    std::vector<OneShot> m_OneShots;
    std::vector<OneShot> m_History;
};

} // namespace engine
