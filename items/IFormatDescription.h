#pragma once
#include "engine/base/Boxed.h"

#include <string>
#include <vector>

// A description built from a composite format ("Deals {0} damage") and positional parameters.
class IFormatDescription {
public:
    virtual ~IFormatDescription() = default;
    virtual std::string Format() const = 0;
    virtual void Format(std::string format) = 0;
    virtual std::vector<engine::Boxed> GetParams() = 0;
};
