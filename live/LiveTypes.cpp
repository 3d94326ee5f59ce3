#include "live/LiveTypes.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "items/ItemsTypes.h"
#include "levels/LevelsTypes.h"
#include "live/AdsLocation.h"
#include "live/CurrencyProductPurchasingHandler.h"
#include "live/IAPEventCode.h"
#include "live/RVButtonBehavior.h"
#include "live/ShopPackType.h"
#include "live/analytics/AdjustAnalyticsService.h"
#include "live/analytics/AppMetricaAnalyticsService.h"
#include "live/analytics/FacebookAnalyticsService.h"
#include "live/analytics/GameAnalyticsService.h"
#include "live/remoteconfig/FirebaseRemoteConfigService.h"
#include "live/remoteconfig/GameAnalyticsRemoteConfigService.h"
#include "live/remoteconfig/GlobalRemoteParamsConfigSO.h"
#include "live/remoteconfig/GoogleSheetRemoteConfigService.h"
#include "live/remoteconfig/IRemoteConfigService.h"
#include "live/remoteconfig/RemoteConfigManager.h"
#include "live/remoteconfig/legacy/LocalRemoteConfigService.h"
#include "live/remoteconfig/legacy/RemoteConfigManager.h"
#include "live/remoteconfig/legacy/RemoteConfigServiceComponent.h"

namespace {

void RegisterShopTypes() {
    engine::Register<AdsLocation>();
    engine::Register<Corvane::Monetization::ShopPackType>();
    engine::Register<Corvane::Monetization::RVButtonBehavior>();
    engine::Register<Corvane::Monetization::CurrencyProductPurchasingHandler>();
    core::RegisterEventCodeEnum<IAPEventCode>();
}

// The sinks of the outside analytics services beside the game's own.
void RegisterAnalyticsSinkTypes() {
    using namespace Corvane::Analytics;
    engine::Register<GameAnalyticsService>();
    engine::Register<FacebookAnalyticsService>();
    engine::Register<AppMetricaAnalyticsService>();
    engine::Register<AdjustAnalyticsService>();
}

void RegisterRemoteConfigTypes() {
    using namespace Corvane::RemoteConfigManagement;
    engine::Register<IRemoteConfigService>();
    engine::Register<GoogleSheetRemoteConfigService>();
    engine::Register<GameAnalyticsRemoteConfigService>();
    engine::Register<FirebaseRemoteConfigService>();
    engine::Register<GlobalRemoteParamsConfigSO>();
    engine::Register<RemoteConfigManager>();
    // The older singleton and its services.
    engine::Register<Corvane::RemoteConfigServiceComponent>();
    engine::Register<Corvane::RemoteConfigManager>();
    engine::Register<LocalRemoteConfigService>();
}

} // namespace

void RegisterLiveTypes() {
    RegisterItemsTypes();
    RegisterLevelsTypes(); // the analytics hub
    RegisterShopTypes();
    RegisterAnalyticsSinkTypes();
    RegisterRemoteConfigTypes();
}
