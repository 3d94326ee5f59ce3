/*
 * Gives the ad operations a default that writes one log line, and registers the two fields that ad
 * services share.
 */
#include "live/ads/AbstractAdsService.h"

#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"

namespace Corvane::Monetization {

// Since neither callback runs here, a caller that continues from onCompleted or onFailed depends
// on a derived service overriding this.
void AbstractAdsService::ShowRewardedAd(AdsLocation /*location*/, Callback /*onCompleted*/,
                                        Callback /*onFailed*/, AvailabilityCallback /*onRVAvailable*/,
                                        const Parameters& /*parameters*/) {
    engine::Log::Info("Show Rewarded Ad (default)");
}

void AbstractAdsService::ShowInterstitialAd(AdsLocation /*location*/, Callback /*onCompleted*/,
                                            const Parameters& /*parameters*/) {
    engine::Log::Info("Show Interstitial Ad (default)");
}

void AbstractAdsService::ShowBanner() {
    engine::Log::Info("Show Banner (default)");
}

void AbstractAdsService::HideBanner() {
    engine::Log::Info("Hide Banner (default)");
}

void AbstractAdsService::Reflect(engine::TypeBuilder<AbstractAdsService>& t) {
    t.Base<engine::Behaviour>();
    // Both fields are marked as not serialized; isRemoveAds is filled at run time, when
    // AdsManager::Awake hands its flag over.
    t.Field("hasInitialized", &AbstractAdsService::hasInitialized).Protected().NotSerialized();
    t.Field("IsRemoveAds", &AbstractAdsService::isRemoveAds).Protected().NotSerialized();
}

} // namespace Corvane::Monetization
