/*
 * Finds an avatar's picture through its image module and registers the type under ItemSO with no
 * fields of its own.
 */
#include "items/avatars/AvatarItemSO.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "items/ImageItemModule.h"

engine::Ref<engine::Sprite> AvatarItemSO::thumbnail() const {
    std::shared_ptr<ImageItemModule> image;
    return TryGetModule(image) ? image->thumbnailImage() : engine::Ref<engine::Sprite>();
}

void AvatarItemSO::Reflect(engine::TypeBuilder<AvatarItemSO>& t) {
    t.Base<ItemSO>();
}
