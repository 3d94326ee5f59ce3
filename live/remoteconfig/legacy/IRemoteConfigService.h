/*
 * Typed lookups by key, each with a default from the caller, so that the source of the older
 * singleton's values can be swapped without its callers knowing.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Corvane {

// The contract of the older remote-config singleton's services.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
};

} // namespace Corvane
