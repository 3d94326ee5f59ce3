/*
 * Registers the catalogue with ItemManagerSO<> as its base and no fields.
 */
#include "items/avatars/AvatarManagerSO.h"

#include "engine/assets/TypeBuilder.h"

void AvatarManagerSO::Reflect(engine::TypeBuilder<AvatarManagerSO>& t) {
    t.Base<ItemManagerSO<>>();
}
