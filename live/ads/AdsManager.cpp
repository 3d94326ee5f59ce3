/*
 * Passes ad requests on to one mobile ad service and freezes the game while an ad is open.
 * Requests go straight down to the service, while an ad's start and end come back over the event
 * bus and both lead to PauseApp. The remove-ads flag is read at the moment of each interstitial or
 * banner request, and its changes arrive through OnRemoveAdsPurchased. OnEnable and OnDisable must
 * stay matched, as they add and remove these handlers.
 */
#include "live/ads/AdsManager.h"

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Waits.h"
#include "live/ads/AbstractAdsService.h"
#include "live/ads/AdvertisingEventCode.h"
#include "services/haptics/HapticManager.h"

#include <utility>

namespace Corvane::Monetization {

using Tessarine::Events::GameEventHandler;

void AdsManager::Awake() {
    Singleton<AdsManager>::Awake();
    // When the base step leaves this object not alive, it must neither hand over the flag nor
    // start a banner routine.
    if (!IsAlive()) return;
    if (AbstractAdsService* service = mobileAdsService.get()) service->IsRemoveAds(isRemoveAds);
    if (isUseBannerAd) StartRoutine(ShowBannerWhenReady());
}

engine::Routine AdsManager::ShowBannerWhenReady() {
    // Readiness may come long after Awake, and without a service it does not come at all, so the
    // routine just keeps waiting. ShowBanner reads the remove-ads flag after the wait, so a
    // purchase made meanwhile still keeps the banner away.
    co_yield engine::WaitUntil([this] { return IsReadyBanner(); });
    ShowBanner();
}

void AdsManager::OnEnable() {
    GameEventHandler::AddActionEvent(AdvertisingEventCode::OnCloseAd, this, &AdsManager::OnCloseAd);
    GameEventHandler::AddActionEvent(AdvertisingEventCode::OnShowAd, this, &AdsManager::OnShowAd);
    if (PPrefBoolVariable* flag = isRemoveAds.get())
        flag->onValueChanged.Add(this, &AdsManager::OnRemoveAdsPurchased);
}

void AdsManager::OnDisable() {
    GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnCloseAd, this, &AdsManager::OnCloseAd);
    GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnShowAd, this, &AdsManager::OnShowAd);
    if (PPrefBoolVariable* flag = isRemoveAds.get())
        flag->onValueChanged.Remove(this, &AdsManager::OnRemoveAdsPurchased);
}

bool AdsManager::IsRemoveAdsOn() const {
    const PPrefBoolVariable* flag = isRemoveAds.get();
    return flag != nullptr && flag->value();
}

bool AdsManager::HasInitialized() const {
    const AbstractAdsService* service = mobileAdsService.get();
    return service != nullptr && service->HasInitialized();
}

bool AdsManager::IsReadyInterstitial() const {
    const AbstractAdsService* service = mobileAdsService.get();
    return service != nullptr && service->IsReadyInterstitial();
}

bool AdsManager::IsReadyRewarded() const {
    const AbstractAdsService* service = mobileAdsService.get();
    return service != nullptr && service->IsReadyRewarded();
}

bool AdsManager::IsReadyBanner() const {
    const AbstractAdsService* service = mobileAdsService.get();
    return service != nullptr && service->IsReadyBanner();
}

void AdsManager::ShowInterstitialAd(AdsLocation location, Callback onCompleted,
                                    const Parameters& parameters) {
    if (IsRemoveAdsOn()) return;
    if (AbstractAdsService* service = mobileAdsService.get())
        service->ShowInterstitialAd(location, std::move(onCompleted), parameters);
}

void AdsManager::ShowRewardedAd(AdsLocation location, Callback onCompleted, Callback onFailed,
                                AvailabilityCallback onRVAvailable, const Parameters& parameters) {
    // Without a service neither callback runs; a caller learns of this from IsReadyRewarded, not
    // from onFailed.
    if (AbstractAdsService* service = mobileAdsService.get())
        service->ShowRewardedAd(location, std::move(onCompleted), std::move(onFailed),
                                std::move(onRVAvailable), parameters);
}

void AdsManager::ShowBanner() {
    if (IsRemoveAdsOn() || !isUseBannerAd) return;
    if (AbstractAdsService* service = mobileAdsService.get()) service->ShowBanner();
}

void AdsManager::HideBanner() {
    // Has no remove-ads test, unlike ShowBanner: RemoveAds calls this when the flag is already
    // true, and such a test would leave the banner on screen.
    if (AbstractAdsService* service = mobileAdsService.get()) service->HideBanner();
}

void AdsManager::RemoveAds() {
    if (PPrefBoolVariable* flag = isRemoveAds.get()) flag->value(true);
    HideBanner();
}

void AdsManager::OnRemoveAdsPurchased(Tessarine::Events::ValueDataChanged<bool> change) {
    // RemoveAds writes the flag itself. If that write is reported as a change and leads back here,
    // the next write is true over true, which this test turns away.
    if (!change.oldValue() && change.newValue()) RemoveAds();
}

void AdsManager::PauseApp(bool isPause) {
    // Read before it is overwritten, as it tells a first show from a repeated one. With a time
    // scale of 0.5, the first show saves 0.5 and sets 0, a second leaves the saved 0.5 alone, and
    // a close puts 0.5 back. Shows are not counted, so one close ends the pause.
    const bool wasWatching = m_IsWatchingAd;
    m_IsWatchingAd = isPause;
    HapticManager* haptics = HapticManager::Instance();
    if (isPause) {
        if (haptics != nullptr) haptics->Release();
        // A second show before the close would otherwise keep the 0 of the first as the scale to restore.
        if (!wasWatching) m_OriginTimeScale = engine::Time::timeScale();
        engine::Time::timeScale(0.0f);
    } else {
        if (haptics != nullptr) haptics->Reinitialize();
        engine::Time::timeScale(m_OriginTimeScale);
    }
    engine::AudioListener::pause(isPause);
    engine::Physics::simulationMode(isPause ? engine::SimulationMode::Script
                                            : engine::SimulationMode::FixedUpdate);
}

void AdsManager::Reflect(engine::TypeBuilder<AdsManager>& t) {
    t.Base<Singleton<AdsManager>>();
    t.Field("mobileAdsService", &AdsManager::mobileAdsService).Private();
    t.Field("editorAdsService", &AdsManager::editorAdsService).Private();
    t.Field("isUseBannerAd", &AdsManager::isUseBannerAd).Private();
    t.Field("isRemoveAds", &AdsManager::isRemoveAds).Private();
    t.Field("isWatchingAd", &AdsManager::m_IsWatchingAd).Private().NotSerialized();
    t.Field("originTimeScale", &AdsManager::m_OriginTimeScale).Private().NotSerialized();
    t.Method("RemoveAds", &AdsManager::RemoveAds);
}

} // namespace Corvane::Monetization
