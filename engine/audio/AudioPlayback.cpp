/*
 * Tracks the play position of one clip and the time left on its one-shots, and works out loudness
 * from distance. Play and Stop reset the clip's state but leave running one-shots alone; Advance
 * moves both forward.
 */
#include "engine/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"

namespace engine {

void AudioPlayback::Play() {
    if (!clip) return;
    m_Playing = true;
    m_Paused = false;
    m_Time = 0.0f;
    m_PlayStartTime = Time::unscaledTime();
    ++m_PlayCount;
}

void AudioPlayback::Stop() {
    m_Playing = false;
    m_Paused = false;
    m_Time = 0.0f;
}

void AudioPlayback::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
    if (!shot) return;
    OneShot s{shot, volumeScale, shot->length, Time::unscaledTime()};
    // The history entry is a separate copy, so its remaining time stays at the full length while
    // Advance drains the other.
    m_History.push_back(s);
    m_OneShots.push_back(std::move(s));
}

void AudioPlayback::Advance(float dt) {
    if (AudioListenerState::pause && !ignoreListenerPause) return;
    // The sign of pitch is dropped, so a negative pitch still moves time forward; at pitch 2 a
    // 3-second one-shot lasts 1.5 seconds.
    const float step = dt * std::fabs(pitch);
    for (auto& s : m_OneShots)
        s.remaining -= step;
    std::erase_if(m_OneShots, [](const OneShot& s) { return s.remaining <= 0.0f; });
    // Checked after the one-shots, which therefore run on while the clip is paused or stopped.
    if (!isPlaying() || !clip) return;
    m_Time += step;
    if (m_Time < clip->length) return;
    if (loop && clip->length > 0.0f) {
        // Keeps the overshoot: 2.25 in a 2-second clip continues at 0.25. A zero length stops
        // instead, as fmod by zero gives NaN.
        m_Time = std::fmod(m_Time, clip->length);
    } else {
        Stop();
    }
}

float AudioPlayback::DistanceGain(float distance) const {
    float gain3d = 1.0f;
    const float d = std::max(distance, 0.0f);
    if (rolloffMode == AudioRolloffMode::Linear) {
        const float span = maxDistance - minDistance;
        // Without a positive span the fade becomes a step at minDistance, which avoids the
        // division.
        gain3d = span > 0.0f ? 1.0f - std::clamp((d - minDistance) / span, 0.0f, 1.0f)
                             : (d <= minDistance ? 1.0f : 0.0f);
    } else if (d > minDistance) {
        // Inverse-distance roll-off, silent beyond the maximum distance.
        gain3d = d >= maxDistance ? 0.0f : minDistance / d;
    }
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    // With a 3D gain of 0.25 and a blend of 0.5 the result is 0.5 + 0.125 = 0.625.
    return (1.0f - blend) + blend * gain3d;
}

float AudioPlayback::EffectiveVolume(float distance) const {
    if (mute) return 0.0f;
    return volume * AudioListenerState::volume * DistanceGain(distance);
}

} // namespace engine
