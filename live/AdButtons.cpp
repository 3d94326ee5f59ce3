/*
 * Two click handlers that forward to the ads manager. In Start each finds the button on its own
 * object and subscribes to its clicks; an object without a button is left alone. The manager is
 * looked up on every click, so it need not exist yet when Start runs.
 */
#include "live/AdButtons.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "live/ads/AdsManager.h"

namespace Corvane::Monetization {

void InterstitialAdButton::Start() {
    if (engine::Button* button = sceneObject().GetComponent<engine::Button>())
        button->onClick().AddListener(this, &InterstitialAdButton::HandleClicked);
}

void InterstitialAdButton::HandleClicked() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd(AdsLocation::None, {}, {});
}

void InterstitialAdButton::Reflect(engine::TypeBuilder<InterstitialAdButton>& t) {
    // No fields to reflect, since the button is found at run time.
    t.Base<engine::Behaviour>();
}

void RemoveAdButton::Start() {
    if (engine::Button* button = sceneObject().GetComponent<engine::Button>())
        button->onClick().AddListener(this, &RemoveAdButton::HandleClicked);
}

void RemoveAdButton::HandleClicked() {
    if (AdsManager* ads = AdsManager::Instance()) ads->RemoveAds();
}

void RemoveAdButton::Reflect(engine::TypeBuilder<RemoveAdButton>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Corvane::Monetization
