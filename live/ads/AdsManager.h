#pragma once
#include "core/events/ParamEvent.h"
#include "core/runtime/Singleton.h"
#include "core/variables/ValueDataChanged.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "live/ads/IAdvertising.h"

class PPrefBoolVariable;
namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

class AbstractAdsService;

// The one door to banners, interstitials and rewarded videos: every operation goes to the mobile ad
// service. After a remove-ads purchase no interstitial or banner shows (an interstitial then calls no
// completion either), while rewarded videos still do. Between an ad's OnShowAd and OnCloseAd on the
// bus the game stands still: haptics released, time scale 0, audio listener paused, physics stepped by
// script (so not at all); the close restores the time scale found when the game was last running, so
// a second show before a close keeps the scale to restore.
class AdsManager : public Singleton<AdsManager>, public IAdvertising {
public:
    AbstractAdsService* adsService() const { return mobileAdsService.get(); }
    void mobileService(engine::Ref<AbstractAdsService> service) { mobileAdsService = std::move(service); }
    void removeAdsVariable(engine::Ref<PPrefBoolVariable> variable) { isRemoveAds = std::move(variable); }
    PPrefBoolVariable* removeAdsVariable() const { return isRemoveAds.get(); }
    bool IsUseBannerAd() const noexcept { return isUseBannerAd; }
    void IsUseBannerAd(bool value) noexcept { isUseBannerAd = value; }
    bool isWatchingAd() const noexcept { return m_IsWatchingAd; }
    float originTimeScale() const noexcept { return m_OriginTimeScale; }

    // Without a mobile service nothing is initialised or ready and nothing shows.
    bool HasInitialized() const override;
    bool IsReadyInterstitial() const override;
    bool IsReadyRewarded() const override;
    bool IsReadyBanner() const override;
    void ShowInterstitialAd(AdsLocation location, Callback onCompleted,
                            const Parameters& parameters) override;
    void ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                        AvailabilityCallback onRVAvailable, const Parameters& parameters) override;
    void ShowBanner() override;
    void HideBanner() override;
    // Stores the remove-ads flag, then hides the banner.
    void RemoveAds();
    // A change of the remove-ads flag from false to true removes the ads.
    virtual void OnRemoveAdsPurchased(Tessarine::Events::ValueDataChanged<bool> change);

    static void Reflect(engine::TypeBuilder<AdsManager>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsRemoveAdsOn() const;
    void PauseApp(bool isPause);
    void OnShowAd(const Tessarine::Events::Payload&) { PauseApp(true); }
    void OnCloseAd(const Tessarine::Events::Payload&) { PauseApp(false); }
    engine::Routine ShowBannerWhenReady();

    engine::Ref<AbstractAdsService> mobileAdsService;
    engine::Ref<AbstractAdsService> editorAdsService;
    bool isUseBannerAd = false;
    engine::Ref<PPrefBoolVariable> isRemoveAds;
    bool m_IsWatchingAd = false;
    float m_OriginTimeScale = 1.0f;
};

} // namespace Corvane::Monetization
