/*
 * Clears an image before a build puts new layers into it, and registers the module's type.
 */
#include "items/ImageItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Graphic.h"

engine::Image& ImageItemModule::CreateThumbnailImage(engine::Image& itemImage) {
    const engine::Transform& transform = itemImage.transform();
    // Only the first child goes; an image without children is left alone.
    if (transform.childCount() > 0) engine::DestroyImmediate(transform.GetChild(0).sceneObject());
    return itemImage;
}

// Calls the virtual thumbnail builder, so overriding that one changes buttons too.
engine::Image& ImageItemModule::CreateButtonImage(engine::Image& buttonImage) {
    return CreateThumbnailImage(buttonImage);
}

void ImageItemModule::Reflect(engine::TypeBuilder<ImageItemModule>& t) {
    t.Base<ItemModule>();
    t.Attribute(CustomInspectorName("ImageItemModule"));
}
