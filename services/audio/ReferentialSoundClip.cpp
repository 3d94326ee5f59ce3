/*
 * Registers the asset's single clip and its clip sequence as fields on top of the data asset base.
 */
#include "services/audio/ReferentialSoundClip.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane {

void ReferentialSoundClip::Reflect(engine::TypeBuilder<ReferentialSoundClip>& t) {
    t.Base<engine::DataAsset>();
    t.Field("clip", &ReferentialSoundClip::clip);
    t.Field("clips", &ReferentialSoundClip::clips);
}

} // namespace Corvane
