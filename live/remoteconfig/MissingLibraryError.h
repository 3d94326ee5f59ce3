#pragma once
#include "engine/base/Error.h"

#include <string>

namespace Corvane::RemoteConfigManagement {

// A service whose outside SDK is not part of this build was asked to work.
class MissingLibraryError : public engine::Error {
public:
    explicit MissingLibraryError(const std::string& message) : engine::Error(message) {}
    const char* kind() const noexcept override { return "MissingLibraryError"; }
};

} // namespace Corvane::RemoteConfigManagement
