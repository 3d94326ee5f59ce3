/*
 * Describes the audio assets and components to the type system and registers them. Each Reflect
 * names its base type and then binds field names to members. RegisterAudioTypes makes the four
 * types known in one call.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"

namespace engine {

void AudioClip::Reflect(TypeBuilder<AudioClip>& t) {
    t.Base<DataAsset>();
    t.Field("length", &AudioClip::length);
    t.Field("channels", &AudioClip::channels);
    t.Field("frequency", &AudioClip::frequency);
}

void AudioMixer::Reflect(TypeBuilder<AudioMixer>& t) {
    t.Base<DataAsset>();
    // Both bound members use a different name from the string, so renaming a member here does not
    // change the name content uses.
    t.Field("exposedParameters", &AudioMixer::m_ExposedParameters);
    t.Field("groups", &AudioMixer::m_GroupNames);
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Base<Behaviour>();
    // The strings are the field names seen by the type system; they carry an m_ prefix that the
    // C++ members lack.
    t.Field("m_Clip", &AudioSource::clip);
    t.Field("m_Volume", &AudioSource::volume);
    t.Field("m_Pitch", &AudioSource::pitch);
    t.Field("m_PanStereo", &AudioSource::panStereo);
    t.Field("m_Loop", &AudioSource::loop);
    t.Field("m_Mute", &AudioSource::mute);
    t.Field("m_PlayOnAwake", &AudioSource::playOnAwake);
    t.Field("m_SpatialBlend", &AudioSource::spatialBlend);
    t.Field("m_MinDistance", &AudioSource::minDistance);
    t.Field("m_MaxDistance", &AudioSource::maxDistance);
    t.Field("m_RolloffMode", &AudioSource::rolloffMode);
}

void AudioListener::Reflect(TypeBuilder<AudioListener>& t) {
    // No fields of its own are bound: pause and volume are global state, not per-listener data.
    t.Base<Behaviour>();
}

void RegisterAudioTypes() {
    Register<AudioClip>();
    Register<AudioMixer>();
    Register<AudioSource>();
    Register<AudioListener>();
}

} // namespace engine
