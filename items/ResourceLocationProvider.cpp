/*
 * Registers the location and the item id for reflection, so both can be filled from data.
 */
#include "items/ResourceLocationProvider.h"

#include "engine/assets/TypeBuilder.h"

void ResourceLocationProvider::Reflect(engine::TypeBuilder<ResourceLocationProvider>& t) {
    t.Field("m_ResourceLocation", &ResourceLocationProvider::m_ResourceLocation).Protected();
    t.Field("m_ItemId", &ResourceLocationProvider::m_ItemId).Protected();
}
