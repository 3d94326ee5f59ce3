/*
 * Reflects the sound id through its enum base, adding no fields.
 */
#include "services/audio/SoundID.h"

#include "engine/assets/TypeBuilder.h"

void SoundID::Reflect(engine::TypeBuilder<SoundID>& t) {
    t.Base<SerializedEnum<SoundIDAttribute>>();
}
