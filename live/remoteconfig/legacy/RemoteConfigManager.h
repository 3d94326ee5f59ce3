#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane {

class IRemoteConfigService;
class RemoteConfigServiceComponent;

// The older remote-config singleton, kept beside RemoteConfigManagement::RemoteConfigManager for
// scenes that still hold it: its getters ask the service of its service component. The first one
// created registers itself for its scene (it is not kept across loads); a later one, while the first
// lives, destroys its own object.
class RemoteConfigManager : public engine::Behaviour {
public:
    static RemoteConfigManager* Instance() { return s_Instance.get(); }

    const engine::Ref<RemoteConfigServiceComponent>& serviceRef() const noexcept { return m_ServiceRef; }
    void serviceRef(engine::Ref<RemoteConfigServiceComponent> value) { m_ServiceRef = std::move(value); }

    // The registered instance's service, or none.
    static IRemoteConfigService* GetService();
    // The service's value, or the default without a service (a stored text that does not read as the
    // type fails in the service).
    static float GetFloat(const std::string& key, float defaultValue);
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    // The default also when the service returns an empty text.
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static void Reflect(engine::TypeBuilder<RemoteConfigManager>& t);

protected:
    void Awake() override;

private:
    engine::Ref<RemoteConfigServiceComponent> m_ServiceRef;

    static inline engine::Ref<RemoteConfigManager> s_Instance;
};

} // namespace Corvane
