#pragma once
#include "engine/math/Color.h"
#include "items/ImageItemModule.h"

#include <vector>

// A thumbnail of stacked layers, one per sprite block: the given image is the first layer and each
// further layer is a copy of the one before, made as its child and sized to it.
class MultiImageItemModule : public ImageItemModule {
public:
    struct SpriteBlock {
        engine::Color m_Tint = engine::Color::white();
        engine::Ref<engine::Sprite> m_Sprite;

        static void Reflect(engine::TypeBuilder<SpriteBlock>& t);
    };

    // The first block's sprite; none without blocks.
    engine::Ref<engine::Sprite> thumbnailImage() const override;
    // Destroys the layers of an earlier build (the image's first child), then builds one per block.
    engine::Image& CreateThumbnailImage(engine::Image& itemImage) override;

    const std::vector<SpriteBlock>& thumbnailImageBlocks() const noexcept { return m_ThumbnailImageBlocks; }
    std::vector<SpriteBlock>& thumbnailImageBlocks() noexcept { return m_ThumbnailImageBlocks; }

    static void Reflect(engine::TypeBuilder<MultiImageItemModule>& t);

protected:
    std::vector<SpriteBlock> m_ThumbnailImageBlocks;
};
