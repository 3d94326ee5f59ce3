#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "items/ItemSO.h"

namespace engine {
class Sprite;
} // namespace engine

// A player picture (or picture frame): an item whose picture is its image module's thumbnail.
class AvatarItemSO : public ItemSO {
public:
    // None without an image module.
    engine::Ref<engine::Sprite> thumbnail() const;

    static void Reflect(engine::TypeBuilder<AvatarItemSO>& t);
};
