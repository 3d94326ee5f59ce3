/*
 * Registers the settings of the mobile ad services for reflection. The keys and placements sit on
 * the common base, so the three concrete services name just that base and add no fields of their
 * own.
 */
#include "live/ads/AbstractMobileAdsService.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::Monetization {

void Placements::Reflect(engine::TypeBuilder<Placements>& t) {
    t.Field("LoadInterstitial", &Placements::LoadInterstitial);
    t.Field("Interstitial", &Placements::Interstitial);
    t.Field("LoadRewarded", &Placements::LoadRewarded);
    t.Field("Rewarded", &Placements::Rewarded);
    t.Field("LoadBanner", &Placements::LoadBanner);
    t.Field("Banner", &Placements::Banner);
}

void AbstractMobileAdsService::Reflect(engine::TypeBuilder<AbstractMobileAdsService>& t) {
    t.Base<AbstractAdsService>();
    // Unlike the fields of AbstractAdsService, these are not marked NotSerialized, because they
    // are settings and not run-time state.
    t.Field("isTestMode", &AbstractMobileAdsService::isTestMode).Protected();
    t.Field("AndroidKey", &AbstractMobileAdsService::AndroidKey).Protected();
    t.Field("AndroidPlacements", &AbstractMobileAdsService::AndroidPlacements).Protected();
    t.Field("IOSKey", &AbstractMobileAdsService::IOSKey).Protected();
    t.Field("IOSPlacements", &AbstractMobileAdsService::IOSPlacements).Protected();
}

void MediationAdsService::Reflect(engine::TypeBuilder<MediationAdsService>& t) {
    t.Base<AbstractMobileAdsService>();
}

void NetworkAdsService::Reflect(engine::TypeBuilder<NetworkAdsService>& t) {
    t.Base<AbstractMobileAdsService>();
}

void PublisherAdsService::Reflect(engine::TypeBuilder<PublisherAdsService>& t) {
    t.Base<AbstractMobileAdsService>();
}

} // namespace Corvane::Monetization
