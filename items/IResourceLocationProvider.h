#pragma once
#include "items/ResourceLocation.h"

#include <string>

// Says where a currency change happens and which item caused it.
class IResourceLocationProvider {
public:
    virtual ~IResourceLocationProvider() = default;
    virtual std::string GetItemId() const = 0;
    virtual ResourceLocation GetLocation() const = 0;
};
