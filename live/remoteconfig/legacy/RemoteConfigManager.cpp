/*
 * Static getters that forward to the service behind the registered instance and fall back to the
 * caller's default when there is none. Awake sets the shared instance; GetService then walks from
 * instance to component to service on each call. Nothing is cached, so a lookup made before Awake
 * has run gets the default.
 */
#include "live/remoteconfig/legacy/RemoteConfigManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "live/remoteconfig/legacy/IRemoteConfigService.h"
#include "live/remoteconfig/legacy/RemoteConfigServiceComponent.h"

namespace Corvane {

void RemoteConfigServiceComponent::Reflect(engine::TypeBuilder<RemoteConfigServiceComponent>& t) {
    t.Base<engine::Behaviour>();
}

void RemoteConfigManager::Awake() {
    // Only a different live instance counts as a rival, so a second Awake of the registered one
    // changes nothing.
    if (RemoteConfigManager* registered = s_Instance.get(); registered != nullptr && registered != this) {
        // The whole scene object goes, with its other components, and the return keeps this
        // instance from registering.
        engine::DestroyImmediate(sceneObject());
        return;
    }
    s_Instance = engine::Ref<RemoteConfigManager>(this);
}

IRemoteConfigService* RemoteConfigManager::GetService() {
    RemoteConfigManager* instance = Instance();
    if (instance == nullptr) return nullptr;
    RemoteConfigServiceComponent* component = instance->m_ServiceRef.get();
    return component != nullptr ? component->GetService() : nullptr;
}

float RemoteConfigManager::GetFloat(const std::string& key, float defaultValue) {
    const IRemoteConfigService* service = GetService();
    return service != nullptr ? service->GetFloat(key, defaultValue) : defaultValue;
}

int32_t RemoteConfigManager::GetInt(const std::string& key, int32_t defaultValue) {
    const IRemoteConfigService* service = GetService();
    return service != nullptr ? service->GetInt(key, defaultValue) : defaultValue;
}

bool RemoteConfigManager::GetBool(const std::string& key, bool defaultValue) {
    const IRemoteConfigService* service = GetService();
    return service != nullptr ? service->GetBool(key, defaultValue) : defaultValue;
}

std::string RemoteConfigManager::GetString(const std::string& key, const std::string& defaultValue) {
    const IRemoteConfigService* service = GetService();
    if (service == nullptr) return defaultValue;
    std::string text = service->GetString(key, defaultValue);
    // A key stored with an empty text therefore looks the same to the caller as a missing key.
    return text.empty() ? defaultValue : text;
}

void RemoteConfigManager::Reflect(engine::TypeBuilder<RemoteConfigManager>& t) {
    t.Base<engine::Behaviour>();
    t.Field("serviceRef", &RemoteConfigManager::m_ServiceRef).Private();
}

} // namespace Corvane
