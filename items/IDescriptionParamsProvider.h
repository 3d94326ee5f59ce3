#pragma once
#include "engine/base/Boxed.h"

#include <string_view>

// Gives the values of a description's named parameters (an item that describes itself, a table).
// GetParamValue may throw for a key it cannot answer; the description reports it and goes on.
class IDescriptionParamsProvider {
public:
    virtual ~IDescriptionParamsProvider() = default;
    // The key's value, or none.
    virtual engine::Boxed GetParamValue(std::string_view key) = 0;
    virtual bool TryGetParamValue(std::string_view key, engine::Boxed& value) = 0;
};
