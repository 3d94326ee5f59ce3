#pragma once
#include "engine/runtime/Routine.h"
#include "live/remoteconfig/IRemoteConfigService.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::RemoteConfigManagement {

// Values from GameAnalytics' remote configs. Initialize initialises the SDK (once) and then waits, on
// the remote-config manager, checking once a frame, until the SDK's configs are ready, to report
// success; without a manager to wait on it reports failure. Until the configs are ready every getter
// gives its default; so does a text that does not read as the type.
class GameAnalyticsRemoteConfigService : public IRemoteConfigService {
public:
    engine::Event<bool>& onRemoteFetchCompleted() override { return m_OnRemoteFetchCompleted; }
    void Initialize() override;
    bool IsRemoteConfigsReady() const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    double GetDouble(const std::string& key, double defaultValue) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    int64_t GetLong(const std::string& key, int64_t defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;

    static void Reflect(engine::TypeBuilder<GameAnalyticsRemoteConfigService>& t);

private:
    static engine::Routine WaitForRemoteConfigs(engine::Event<bool>* completed);

    engine::Event<bool> m_OnRemoteFetchCompleted = engine::Event<bool>::WithEmptyHandler();
};

} // namespace Corvane::RemoteConfigManagement
