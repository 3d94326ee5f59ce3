#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "live/ads/IAdvertising.h"

class PPrefBoolVariable;
namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

// The base of every ad service. By default a service is never initialised, has nothing ready and only
// logs a show or hide ("Show Rewarded Ad (default)" ...), calling nothing back.
class AbstractAdsService : public engine::Behaviour, public IAdvertising {
public:
    bool HasInitialized() const override { return hasInitialized; }
    bool IsReadyInterstitial() const override { return false; }
    bool IsReadyRewarded() const override { return false; }
    bool IsReadyBanner() const override { return false; }
    void ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                        AvailabilityCallback onRVAvailable, const Parameters& parameters) override;
    void ShowInterstitialAd(AdsLocation location, Callback onCompleted,
                            const Parameters& parameters) override;
    void ShowBanner() override;
    void HideBanner() override;

    // The remove-ads flag, handed over by the ads manager at its creation; no service reads it.
    PPrefBoolVariable* IsRemoveAds() const { return isRemoveAds.get(); }
    void IsRemoveAds(engine::Ref<PPrefBoolVariable> value) { isRemoveAds = std::move(value); }

    static void Reflect(engine::TypeBuilder<AbstractAdsService>& t);

protected:
    AbstractAdsService() = default;

    bool hasInitialized = false;
    engine::Ref<PPrefBoolVariable> isRemoveAds;
};

} // namespace Corvane::Monetization
