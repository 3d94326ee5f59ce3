/*
 * Names the sprite-valued enum dictionary as the icon table's reflected base.
 */
#include "core/variables/EnumIconDictionarySO.h"

#include "engine/assets/TypeBuilder.h"

void EnumIconDictionarySO::Reflect(engine::TypeBuilder<EnumIconDictionarySO>& t) {
    t.Base<EnumDictionaryVariable<engine::Ref<engine::Sprite>>>();
}
