/*
 * Answers each remote-config request that needs the Firebase SDK by throwing, so choosing this
 * service fails loudly instead of quietly handing out defaults. Initialising and fetching share
 * one message, and the getters share a shorter one through a single helper.
 */
#include "live/remoteconfig/FirebaseRemoteConfigService.h"

#include "engine/assets/TypeBuilder.h"
#include "live/remoteconfig/MissingLibraryError.h"

namespace Corvane::RemoteConfigManagement {

namespace {

// Being marked noreturn lets the getters below end without a return statement; a path that came
// back from here would leave them without a value.
[[noreturn]] void MissingForGetter() {
    throw MissingLibraryError(std::string(FirebaseRemoteConfigService::k_GetterError));
}

} // namespace

void FirebaseRemoteConfigService::Initialize() {
    throw MissingLibraryError(std::string(k_InitializeError));
}

void FirebaseRemoteConfigService::FetchRemoteConfigs() {
    throw MissingLibraryError(std::string(k_InitializeError));
}

// The parameters are unnamed because neither the key nor the default is used: the caller's default
// is not a fallback here.
float FirebaseRemoteConfigService::GetFloat(const std::string&, float) const {
    MissingForGetter();
}

double FirebaseRemoteConfigService::GetDouble(const std::string&, double) const {
    MissingForGetter();
}

int32_t FirebaseRemoteConfigService::GetInt(const std::string&, int32_t) const {
    MissingForGetter();
}

int64_t FirebaseRemoteConfigService::GetLong(const std::string&, int64_t) const {
    MissingForGetter();
}

std::string FirebaseRemoteConfigService::GetString(const std::string&, const std::string&) const {
    MissingForGetter();
}

bool FirebaseRemoteConfigService::GetBool(const std::string&, bool) const {
    MissingForGetter();
}

void FirebaseRemoteConfigService::Reflect(engine::TypeBuilder<FirebaseRemoteConfigService>& t) {
    t.Base<IRemoteConfigService>();
}

} // namespace Corvane::RemoteConfigManagement
