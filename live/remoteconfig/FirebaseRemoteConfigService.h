#pragma once
#include "live/remoteconfig/IRemoteConfigService.h"

#include <string>
#include <string_view>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::RemoteConfigManagement {

// Stands for Firebase Remote Config, which this build does not contain: initialising, fetching and
// every getter fail with a MissingLibraryError; it is never ready and never reports a fetch.
class FirebaseRemoteConfigService : public IRemoteConfigService {
public:
    static constexpr std::string_view k_InitializeError =
        "Firebase Remote Config SDK not found. Please add the Firebase Remote Config package to your "
        "project.";
    static constexpr std::string_view k_GetterError = "Firebase Remote Config SDK not found.";

    engine::Event<bool>& onRemoteFetchCompleted() override { return m_OnRemoteFetchCompleted; }
    void Initialize() override;
    void FetchRemoteConfigs();
    bool IsRemoteConfigsReady() const override { return false; }
    float GetFloat(const std::string& key, float defaultValue) const override;
    double GetDouble(const std::string& key, double defaultValue) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    int64_t GetLong(const std::string& key, int64_t defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;

    static void Reflect(engine::TypeBuilder<FirebaseRemoteConfigService>& t);

private:
    engine::Event<bool> m_OnRemoteFetchCompleted = engine::Event<bool>::WithEmptyHandler();
};

} // namespace Corvane::RemoteConfigManagement
