/*
 * Holds a fixed location and item id and returns them through the IResourceLocationProvider
 * interface.
 */
#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/IResourceLocationProvider.h"

#include <string>
#include <utility>

// The plain, editor-set answer to where a currency change happens.
class ResourceLocationProvider : public IResourceLocationProvider {
public:
    ResourceLocationProvider() = default;
    // The id is taken by value and moved into place, so a temporary string passed in needs no
    // second copy.
    ResourceLocationProvider(ResourceLocation resourceLocation, std::string itemId)
        : m_ResourceLocation(resourceLocation), m_ItemId(std::move(itemId)) {}

    std::string GetItemId() const override { return m_ItemId; }
    ResourceLocation GetLocation() const override { return m_ResourceLocation; }

    static void Reflect(engine::TypeBuilder<ResourceLocationProvider>& t);

protected:
    // A default-built provider reports None with an empty id.
    ResourceLocation m_ResourceLocation = ResourceLocation::None;
    std::string m_ItemId;
};
