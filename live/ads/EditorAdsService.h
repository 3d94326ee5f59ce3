#pragma once
#include "engine/base/Delegate.h"
#include "live/ads/AbstractAdsService.h"

#include <list>

namespace engine {
class Button;
class SceneObject;
template <class T> class TypeBuilder;
} // namespace engine

namespace Corvane::Monetization {

// The working ad service of this build: it stands in for an ad network with on-screen panels. While
// simulating, a rewarded video is a panel whose success or fail button ends it, an interstitial a panel
// with an okay button, a banner a panel; without simulation every ad ends at once. Every ad raises
// OnShowAd when it starts and OnCloseAd when it ends, so the ads manager's pause is always lifted: a
// rewarded request that shows no panel (simulation off, or no video ready) ends as failed. A panel ends
// in this order: hide, the caller's callback, the handlers leave the buttons, OnCloseAd.
class EditorAdsService : public AbstractAdsService {
public:
    bool HasInitialized() const override { return true; }
    bool IsReadyInterstitial() const override { return true; }
    bool IsReadyRewarded() const override { return !isSimulateAdsBehaviour || rewardedAdsIsReady; }
    bool IsReadyBanner() const override { return true; }
    void ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                        AvailabilityCallback onRVAvailable, const Parameters& parameters) override;
    void ShowInterstitialAd(AdsLocation location, Callback onCompleted,
                            const Parameters& parameters) override;
    void ShowBanner() override;
    void HideBanner() override;

    bool isSimulateAdsBehaviour = false;
    // Whether the simulated network has a rewarded video to show.
    bool rewardedAdsIsReady = true;
    engine::Ref<engine::SceneObject> bannerAdsContainer;
    engine::Ref<engine::SceneObject> interstitialAdContainer;
    engine::Ref<engine::SceneObject> rewardedAdContainer;
    engine::Ref<engine::Button> interstitialAdOkayBtn;
    engine::Ref<engine::Button> rewardedAdSuccessBtn;
    engine::Ref<engine::Button> rewardedFailBtn;

    static void Reflect(engine::TypeBuilder<EditorAdsService>& t);

private:
    // One shown ad waiting for its panel's button; its handlers stay on the buttons until it ends.
    struct PendingAd {
        AdsLocation location = AdsLocation::None;
        Callback onCompleted;
        Callback onFailed;
        Parameters parameters;
        engine::Delegate<void()> successHandler;
        engine::Delegate<void()> failHandler;
    };

    void EndRewarded(PendingAd* ad, bool rewarded);
    void EndInterstitial(PendingAd* ad);
    // Hides the rewarded panel, calls onFailed and raises OnCloseAd as failed: a request that never
    // reached a panel.
    void FailRewardedAtOnce(AdsLocation location, const Callback& onFailed, const Parameters& parameters);

    // Stable addresses: the buttons' handlers point at their entry.
    std::list<PendingAd> m_PendingRewarded;
    std::list<PendingAd> m_PendingInterstitials;
};

} // namespace Corvane::Monetization
