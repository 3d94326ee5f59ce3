#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Corvane {

// A clip, or a sequence of clips, that a ReferentialAudioSource plays.
class ReferentialSoundClip : public engine::DataAsset {
public:
    engine::Ref<engine::AudioClip> clip;
    std::vector<engine::Ref<engine::AudioClip>> clips;

    static void Reflect(engine::TypeBuilder<ReferentialSoundClip>& t);
};

} // namespace Corvane
