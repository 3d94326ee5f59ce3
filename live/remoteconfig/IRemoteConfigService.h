#pragma once
#include "engine/base/Event.h"

#include <cstdint>
#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::RemoteConfigManagement {

// A source of remote tuning values: a plain object held by the remote-configuration settings, chosen
// in content ("$type"). Initialize starts the fetch; onRemoteFetchCompleted reports how it ended. The
// getters answer with the default for a key the service does not hold.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    // Starts with one handler that does nothing.
    virtual engine::Event<bool>& onRemoteFetchCompleted() = 0;
    virtual void Initialize() = 0;
    virtual bool IsRemoteConfigsReady() const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    virtual int64_t GetLong(const std::string& key, int64_t defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;

    static void Reflect(engine::TypeBuilder<IRemoteConfigService>& t);
};

} // namespace Corvane::RemoteConfigManagement
