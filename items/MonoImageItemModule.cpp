/*
 * Dresses a supplied UI image as a thumbnail by setting one tint and one sprite on it.
 */
#include "items/MonoImageItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

engine::Image& MonoImageItemModule::CreateThumbnailImage(engine::Image& itemImage) {
    // The base step goes first to remove the old child, so an image reused after a layered
    // thumbnail does not keep its extra layers.
    ImageItemModule::CreateThumbnailImage(itemImage);
    itemImage.color(m_ThumbnailTintColor);
    itemImage.sprite(m_ThumbnailImage);
    return itemImage;
}

void MonoImageItemModule::Reflect(engine::TypeBuilder<MonoImageItemModule>& t) {
    t.Base<ImageItemModule>();
    t.Attribute(CustomInspectorName("MonoImageItemModule"));
    t.Field("m_ThumbnailTintColor", &MonoImageItemModule::m_ThumbnailTintColor).Protected();
    t.Field("m_ThumbnailImage", &MonoImageItemModule::m_ThumbnailImage).Protected();
}
