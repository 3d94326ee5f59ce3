/*
 * Makes the types of the ads, purchasing, analytics and remote configuration code known to the
 * engine. RegisterLiveTypes is the entry point: it runs the registrations of four other modules,
 * then the five helpers in the unnamed namespace, each of which covers one group. Ordinary types
 * go through engine::Register, while the enums whose values serve as event bus keys go through
 * core::RegisterEventCodeEnum. A new type of this module needs its header here and a line in the
 * helper of its group.
 */
#include "live/LiveTypes.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "items/ItemsTypes.h"
#include "levels/LevelsTypes.h"
#include "live/AdButtons.h"
#include "live/AdsLocation.h"
#include "live/CurrencyProductPurchasingHandler.h"
#include "live/IAPEventCode.h"
#include "live/RVButtonBehavior.h"
#include "live/RVReadyStateHandle.h"
#include "live/RVTicketStateHandle.h"
#include "live/ShopPackType.h"
#include "live/ads/AbstractMobileAdsService.h"
#include "live/ads/AdsManager.h"
#include "live/ads/AdsType.h"
#include "live/ads/AdvertisingEventCode.h"
#include "live/ads/ConsentManager.h"
#include "live/ads/EditorAdsService.h"
#include "live/analytics/AdjustAnalyticsService.h"
#include "live/analytics/AppMetricaAnalyticsService.h"
#include "live/analytics/FacebookAnalyticsService.h"
#include "live/analytics/GameAnalyticsService.h"
#include "live/purchasing/AbstractIAPService.h"
#include "live/purchasing/CV_IAPButton.h"
#include "live/purchasing/CartType.h"
#include "live/purchasing/EditorIAPService.h"
#include "live/purchasing/IAPManager.h"
#include "live/purchasing/IAPProductSO.h"
#include "live/purchasing/IAPProductSOContainer.h"
#include "live/purchasing/IAPPurchasingHandler.h"
#include "live/purchasing/ItemType.h"
#include "live/purchasing/RestorePurchasesButton.h"
#include "live/remoteconfig/FirebaseRemoteConfigService.h"
#include "live/remoteconfig/GameAnalyticsRemoteConfigService.h"
#include "live/remoteconfig/GlobalRemoteParamsConfigSO.h"
#include "live/remoteconfig/GoogleSheetRemoteConfigService.h"
#include "live/remoteconfig/IRemoteConfigService.h"
#include "live/remoteconfig/RemoteConfigManager.h"
#include "live/remoteconfig/legacy/LocalRemoteConfigService.h"
#include "live/remoteconfig/legacy/RemoteConfigManager.h"
#include "live/remoteconfig/legacy/RemoteConfigServiceComponent.h"
#include "services/ServicesTypes.h"
#include "ui/UiToolkitTypes.h"

namespace {

// What the items and the shop name of this module.
void RegisterShopFacingTypes() {
    // Comes ahead of RVButtonBehavior, which reflects a field of this type. The enum lives in the
    // global namespace, unlike its neighbours here.
    engine::Register<AdsLocation>();
    engine::Register<Corvane::Monetization::ShopPackType>();
    // The button reflects no ads type: it reaches the ads manager through AdsManager::Instance()
    // at the click. That is why this group can be registered before RegisterAdsTypes runs.
    engine::Register<Corvane::Monetization::RVButtonBehavior>();
    engine::Register<Corvane::Monetization::CurrencyProductPurchasingHandler>();
    // Registered as an event code enum because its values are bus keys, not plain content values.
    core::RegisterEventCodeEnum<IAPEventCode>();
}

// The ads manager, its services, consent and the ad widgets.
void RegisterAdsTypes() {
    using namespace Corvane::Monetization;
    engine::Register<AdsType>();
    // Also a bus key enum: RVButtonBehavior raises OnShowAdNotAvailableNotice from it through
    // GameEventHandler.
    core::RegisterEventCodeEnum<AdvertisingEventCode>();
    // The type through which RVButtonBehavior asks for a rewarded video; AdsManager hands out the
    // service in use as a pointer to it.
    engine::Register<AbstractAdsService>();
    engine::Register<Placements>();
    engine::Register<AbstractMobileAdsService>();
    engine::Register<MediationAdsService>();
    engine::Register<NetworkAdsService>();
    engine::Register<PublisherAdsService>();
    engine::Register<EditorAdsService>();
    engine::Register<AdsManager>();
    engine::Register<ConsentManager>();
    engine::Register<ATTPermissionRequest>();
    engine::Register<RVReadyStateHandle>();
    engine::Register<RVTicketStateHandle>();
    // This button and RemoveAdButton reflect their base and no fields, but still have to be
    // registered like the rest.
    engine::Register<InterstitialAdButton>();
    engine::Register<RemoveAdButton>();
}

// The purchase manager, its stores, the real-money products and their buttons and handlers.
void RegisterPurchasingTypes() {
    using namespace Corvane::Monetization;
    engine::Register<CartType>();
    engine::Register<ItemType>();
    engine::Register<IAPProductSO>();
    engine::Register<IAPProductSOContainer>();
    engine::Register<CurrencyProductSOContainer>();
    engine::Register<AbstractIAPService>();
    engine::Register<StoreIAPService>();
    engine::Register<PublisherIAPService>();
    engine::Register<EditorIAPService>();
    engine::Register<IAPManager>();
    engine::Register<IAPPurchasingHandler>();
    engine::Register<ExampleIAPPurchasingHandler>();
    engine::Register<CV_IAPButton>();
    engine::Register<RestorePurchasesButton>();
}

// The sinks of the outside analytics services beside the game's own.
void RegisterAnalyticsSinkTypes() {
    using namespace Corvane::Analytics;
    // The analytics hub is not in this list, because RegisterLevelsTypes has registered it by the
    // time this helper runs.
    engine::Register<GameAnalyticsService>();
    engine::Register<FacebookAnalyticsService>();
    engine::Register<AppMetricaAnalyticsService>();
    engine::Register<AdjustAnalyticsService>();
}

// Two different classes are called RemoteConfigManager, one in Corvane::RemoteConfigManagement and
// one directly in Corvane. The using directive covers just the first namespace, so the short name
// means that one. Adding a directive for Corvane as well would make the short name ambiguous.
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
    // The full qualification is what selects the older class; without it this line would register
    // the manager from above a second time.
    engine::Register<Corvane::RemoteConfigManager>();
    engine::Register<LocalRemoteConfigService>();
}

} // namespace

void RegisterLiveTypes() {
    // The modules this one builds on come first. RVButtonBehavior, for one, reflects a
    // ResourceLocationProvider from the items module, so that module is registered before the
    // shop-facing types.
    RegisterUiToolkitTypes();
    RegisterServicesTypes();
    RegisterItemsTypes();
    RegisterLevelsTypes(); // the analytics hub
    RegisterShopFacingTypes();
    RegisterAdsTypes();
    RegisterPurchasingTypes();
    RegisterAnalyticsSinkTypes();
    RegisterRemoteConfigTypes();
}
