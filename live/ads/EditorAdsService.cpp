/*
 * Plays the part of an ad network with panels and buttons. A request first raises OnShowAd, then
 * either ends at once or opens a panel and stores a PendingAd in a list. The button handlers carry
 * a pointer to that entry, and the click leads to EndRewarded or EndInterstitial, which runs the
 * callback, drops the entry and raises OnCloseAd. Requests that overlap share one panel but keep
 * separate entries and handlers.
 */
#include "live/ads/EditorAdsService.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "live/ads/AdsType.h"
#include "live/ads/AdvertisingEventCode.h"

#include <optional>
#include <utility>

namespace Corvane::Monetization {

using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

void SetVisible(const engine::Ref<engine::SceneObject>& panel, bool visible) {
    if (engine::SceneObject* object = panel.get()) object->SetActive(visible);
}

void RaiseRewarded(AdvertisingEventCode code, AdsLocation location,
                   const IAdvertising::Parameters& parameters, std::optional<bool> rewarded) {
    Payload payload{engine::Boxed(AdsType::Rewarded), engine::Boxed(location)};
    // Tests whether a result was given, not what it is, so false is appended too. A show passes
    // nullopt and puts the parameters at index 2; a close passes true or false, which takes index
    // 2 and moves the parameters to index 3.
    if (rewarded) payload.emplace_back(*rewarded);
    payload.emplace_back(parameters);
    GameEventHandler::Invoke(code, payload);
}

} // namespace

void EditorAdsService::ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                                      AvailabilityCallback onRVAvailable, const Parameters& parameters) {
    RaiseRewarded(AdvertisingEventCode::OnShowAd, location, parameters, std::nullopt);
    if (!isSimulateAdsBehaviour) {
        FailRewardedAtOnce(location, onFailed, parameters);
        return;
    }
    // The caller hears about availability only while simulating, and before the panel opens or the
    // request fails.
    if (onRVAvailable) onRVAvailable(rewardedAdsIsReady);
    if (!rewardedAdsIsReady) {
        FailRewardedAtOnce(location, onFailed, parameters);
        return;
    }
    SetVisible(rewardedAdContainer, true);
    PendingAd& ad = m_PendingRewarded.emplace_back();
    ad.location = location;
    ad.onCompleted = std::move(onCompleted);
    ad.onFailed = std::move(onFailed);
    ad.parameters = parameters;
    // The handlers capture this pointer by value; capturing the entry itself would give them a
    // copy. It stays valid while other entries come and go, because a std::list does not move its
    // elements.
    PendingAd* entry = &ad;
    if (engine::Button* success = rewardedAdSuccessBtn.get())
        ad.successHandler = success->onClick().AddListener(
            engine::Delegate<void()>::Bound(*this, [this, entry] { EndRewarded(entry, true); }));
    if (engine::Button* fail = rewardedFailBtn.get())
        ad.failHandler = fail->onClick().AddListener(
            engine::Delegate<void()>::Bound(*this, [this, entry] { EndRewarded(entry, false); }));
}

void EditorAdsService::FailRewardedAtOnce(AdsLocation location, const Callback& onFailed,
                                          const Parameters& parameters) {
    SetVisible(rewardedAdContainer, false);
    // Runs before OnCloseAd, so the ads manager still holds the game paused during the callback.
    if (onFailed) onFailed();
    RaiseRewarded(AdvertisingEventCode::OnCloseAd, location, parameters, false);
}

void EditorAdsService::EndRewarded(PendingAd* ad, bool rewarded) {
    SetVisible(rewardedAdContainer, false);
    // A reference into the entry, so the entry must outlive the call and is erased further down.
    const Callback& callback = rewarded ? ad->onCompleted : ad->onFailed;
    if (callback) callback();
    // Both handlers leave, whichever button was pressed; one left behind would point at an erased
    // entry on the next click.
    if (engine::Button* success = rewardedAdSuccessBtn.get())
        success->onClick().RemoveListener(ad->successHandler);
    if (engine::Button* fail = rewardedFailBtn.get()) fail->onClick().RemoveListener(ad->failHandler);
    // Copied out first, because the removal below destroys the entry that ad points to, while
    // OnCloseAd still needs its location and parameters.
    const AdsLocation location = ad->location;
    const Parameters parameters = std::move(ad->parameters);
    // Compares addresses, since two pending ads may have the same location and parameters.
    m_PendingRewarded.remove_if([ad](const PendingAd& pending) { return &pending == ad; });
    RaiseRewarded(AdvertisingEventCode::OnCloseAd, location, parameters, rewarded);
}

void EditorAdsService::ShowInterstitialAd(AdsLocation location, Callback onCompleted,
                                          const Parameters& /*parameters*/) {
    GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd,
                             Payload{engine::Boxed(AdsType::Interstitial), engine::Boxed(location)});
    if (!isSimulateAdsBehaviour) {
        SetVisible(interstitialAdContainer, false);
        if (onCompleted) onCompleted();
        // The caller gets its completion here too, but the event says false for watched, whereas
        // the okay button of a simulated ad ends with true.
        GameEventHandler::Invoke(
            AdvertisingEventCode::OnCloseAd,
            Payload{engine::Boxed(AdsType::Interstitial), engine::Boxed(location), engine::Boxed(false)});
        return;
    }
    SetVisible(interstitialAdContainer, true);
    PendingAd& ad = m_PendingInterstitials.emplace_back();
    ad.location = location;
    ad.onCompleted = std::move(onCompleted);
    PendingAd* entry = &ad;
    if (engine::Button* okay = interstitialAdOkayBtn.get())
        ad.successHandler = okay->onClick().AddListener(
            engine::Delegate<void()>::Bound(*this, [this, entry] { EndInterstitial(entry); }));
}

void EditorAdsService::EndInterstitial(PendingAd* ad) {
    SetVisible(interstitialAdContainer, false);
    if (ad->onCompleted) ad->onCompleted();
    if (engine::Button* okay = interstitialAdOkayBtn.get())
        okay->onClick().RemoveListener(ad->successHandler);
    // Saved before the entry is erased, as in EndRewarded.
    const AdsLocation location = ad->location;
    m_PendingInterstitials.remove_if([ad](const PendingAd& pending) { return &pending == ad; });
    GameEventHandler::Invoke(
        AdvertisingEventCode::OnCloseAd,
        Payload{engine::Boxed(AdsType::Interstitial), engine::Boxed(location), engine::Boxed(true)});
}

void EditorAdsService::ShowBanner() {
    if (isSimulateAdsBehaviour) SetVisible(bannerAdsContainer, true);
}

void EditorAdsService::HideBanner() {
    // Not tied to simulation, so a banner shown earlier can still be hidden after simulation is
    // switched off.
    SetVisible(bannerAdsContainer, false);
}

void EditorAdsService::Reflect(engine::TypeBuilder<EditorAdsService>& t) {
    t.Base<AbstractAdsService>();
    // The pending lists are not registered; they describe panels that are open right now.
    t.Field("isSimulateAdsBehaviour", &EditorAdsService::isSimulateAdsBehaviour);
    t.Field("bannerAdsContainer", &EditorAdsService::bannerAdsContainer);
    t.Field("interstitialAdContainer", &EditorAdsService::interstitialAdContainer);
    t.Field("rewardedAdContainer", &EditorAdsService::rewardedAdContainer);
    t.Field("interstitialAdOkayBtn", &EditorAdsService::interstitialAdOkayBtn);
    t.Field("rewardedAdSuccessBtn", &EditorAdsService::rewardedAdSuccessBtn);
    t.Field("rewardedFailBtn", &EditorAdsService::rewardedFailBtn);
    t.Field("rewardedAdsIsReady", &EditorAdsService::rewardedAdsIsReady);
}

} // namespace Corvane::Monetization
