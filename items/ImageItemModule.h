#pragma once
#include "engine/object/Ref.h"
#include "items/ItemModule.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

// The item's thumbnail. Building it into a UI image first destroys the image's first child, which holds
// the layers of an earlier build.
class ImageItemModule : public ItemModule {
public:
    virtual engine::Ref<engine::Sprite> thumbnailImage() const = 0;
    // Returns the image it was given.
    virtual engine::Image& CreateThumbnailImage(engine::Image& itemImage);
    virtual engine::Image& CreateButtonImage(engine::Image& buttonImage);

    static void Reflect(engine::TypeBuilder<ImageItemModule>& t);
};
