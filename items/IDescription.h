#pragma once
#include <string>

// Something that can describe itself to the player.
class IDescription {
public:
    virtual ~IDescription() = default;
    virtual std::string GetDescription() = 0;
};
