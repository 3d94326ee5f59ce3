#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/ItemManagerSO.h"
#include "items/avatars/AvatarItemSO.h"

// The catalogue of avatars, or of avatar frames; its item in use is the player's choice.
class AvatarManagerSO : public ItemManagerSO<AvatarItemSO> {
public:
    static void Reflect(engine::TypeBuilder<AvatarManagerSO>& t);
};
