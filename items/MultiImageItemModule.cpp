/*
 * Builds a thumbnail from a stack of tinted sprites, using the caller's image for the first block
 * and a chain of nested clones for the rest. Because the chain hangs from the image by a single
 * child, the base call can clear an earlier one by removing that child.
 */
#include "items/MultiImageItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace {

// Fits a layer to its parent layer's rectangle on both axes, keeping its anchors.
void FitToParent(engine::Image& layer, const engine::Image& parent) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&layer.transform());
    const auto* parentRect = dynamic_cast<const engine::RectTransform*>(&parent.transform());
    // Without a RectTransform on both sides there is no rectangle to copy, so the layer keeps its
    // cloned size.
    if (rect == nullptr || parentRect == nullptr) return;
    rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, parentRect->width());
    rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, parentRect->height());
}

} // namespace

engine::Ref<engine::Sprite> MultiImageItemModule::thumbnailImage() const {
    return m_ThumbnailImageBlocks.empty() ? engine::Ref<engine::Sprite>()
                                          : m_ThumbnailImageBlocks.front().m_Sprite;
}

engine::Image& MultiImageItemModule::CreateThumbnailImage(engine::Image& itemImage) {
    ImageItemModule::CreateThumbnailImage(itemImage);
    engine::Image* layer = &itemImage;
    // With three blocks, block 0 goes on itemImage, block 1 on a clone under it and block 2 on a
    // clone under that one. With no blocks the loop changes nothing.
    for (std::size_t i = 0; i < m_ThumbnailImageBlocks.size(); ++i) {
        if (i > 0) {
            engine::Image& previous = *layer;
            engine::Transform& at = previous.transform();
            layer = &engine::Instantiate(previous, at.position(), at.rotation(), &at);
            FitToParent(*layer, previous);
        }
        // A clone starts with the previous layer's tint and sprite, so both are set anew on every
        // pass.
        layer->color(m_ThumbnailImageBlocks[i].m_Tint);
        layer->sprite(m_ThumbnailImageBlocks[i].m_Sprite);
    }
    return itemImage;
}

void MultiImageItemModule::SpriteBlock::Reflect(engine::TypeBuilder<SpriteBlock>& t) {
    t.Field("m_Tint", &SpriteBlock::m_Tint);
    t.Field("m_Sprite", &SpriteBlock::m_Sprite);
}

void MultiImageItemModule::Reflect(engine::TypeBuilder<MultiImageItemModule>& t) {
    t.Base<ImageItemModule>();
    t.Attribute(CustomInspectorName("MultiImageItemModule"));
    t.Field("m_ThumbnailImageBlocks", &MultiImageItemModule::m_ThumbnailImageBlocks).Protected();
}
