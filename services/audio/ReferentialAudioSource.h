#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "services/audio/ReferentialSoundClip.h"

namespace Corvane {

// Puts a clip asset's sound on its own audio source: the single clip, or each clip of the sequence in
// turn, 0.5 s apart.
class ReferentialAudioSource : public engine::Behaviour {
public:
    static constexpr float k_SequenceStepSeconds = 0.5f;

    engine::Ref<engine::AudioSource> audioSource;

    ReferentialSoundClip* Clip() const { return clip.get(); }
    // Sets the asset's clip on the source and restarts playback when the source was playing.
    void Clip(ReferentialSoundClip* value);

    static void Reflect(engine::TypeBuilder<ReferentialAudioSource>& t);

protected:
    void Awake() override;

private:
    engine::Routine PlaySequence();

    engine::Ref<ReferentialSoundClip> clip;
};

} // namespace Corvane
