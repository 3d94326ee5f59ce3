/*
 * Registers the consent settings and the tracking-permission component for reflection; the little
 * behaviour they have is inline in the header.
 */
#include "live/ads/ConsentManager.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::Monetization {

void ConsentManager::Reflect(engine::TypeBuilder<ConsentManager>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_isTestMode", &ConsentManager::_isTestMode).Private();
    t.Field("_testDeviceIds", &ConsentManager::_testDeviceIds).Private();
}

void ATTPermissionRequest::Reflect(engine::TypeBuilder<ATTPermissionRequest>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Corvane::Monetization
