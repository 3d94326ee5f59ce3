#pragma once
#include <string>
#include <utility>

namespace Corvane::RemoteConfigManagement {

// Names the remote key of one tunable field outright, without the asset-name prefix. Optional: a field
// without it (or with an empty key) is keyed by its name.
class RemoteConfigParameterAttribute {
public:
    explicit RemoteConfigParameterAttribute(std::string overrideKey)
        : m_OverrideKey(std::move(overrideKey)) {}

    const std::string& overrideKey() const noexcept { return m_OverrideKey; }

private:
    std::string m_OverrideKey;
};

} // namespace Corvane::RemoteConfigManagement
