#pragma once
#include "engine/math/Color.h"
#include "items/ImageItemModule.h"

// A thumbnail of one sprite drawn with a tint.
class MonoImageItemModule : public ImageItemModule {
public:
    engine::Ref<engine::Sprite> thumbnailImage() const override { return m_ThumbnailImage; }
    // Destroys the image's first child, then gives it the tint and the sprite.
    engine::Image& CreateThumbnailImage(engine::Image& itemImage) override;

    virtual const engine::Color& thumbnailTintColor() const { return m_ThumbnailTintColor; }
    virtual void SetThumbnailSprite(engine::Ref<engine::Sprite> sprite) {
        m_ThumbnailImage = std::move(sprite);
    }

    static void Reflect(engine::TypeBuilder<MonoImageItemModule>& t);

protected:
    engine::Color m_ThumbnailTintColor = engine::Color::white();
    engine::Ref<engine::Sprite> m_ThumbnailImage;
};
