#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "live/remoteconfig/legacy/IRemoteConfigService.h"
#include "live/remoteconfig/legacy/RemoteConfigServiceComponent.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

// Answers the older remote-config singleton from a table set in content. Numbers and bools are read in
// the current culture; a stored text (or, for a missing key, the default's text) that does not read
// as the type is a FormatError.
class LocalRemoteConfigService : public Corvane::RemoteConfigServiceComponent,
                                 public Corvane::IRemoteConfigService {
public:
    using LocalConfigDictionary =
        Tessarine::SerializedDataStructure::SerializedDictionary<std::string, std::string>;

    Corvane::IRemoteConfigService* GetService() override { return this; }

    float GetFloat(const std::string& key, float defaultValue) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;

    LocalConfigDictionary& localConfigDictionary() noexcept { return m_LocalConfigDictionary; }

    static void Reflect(engine::TypeBuilder<LocalRemoteConfigService>& t);

private:
    LocalConfigDictionary m_LocalConfigDictionary;
};
