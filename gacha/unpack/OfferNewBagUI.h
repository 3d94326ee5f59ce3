#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "live/AdsLocation.h"
#include "live/RVButtonBehavior.h"
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"

namespace engine {
class Button;
} // namespace engine

namespace Corvane::UnpackAnimation {

// The offer of an extra pack for a rewarded video: OnRVWatched once the video earned its reward,
// OnNoThanksButtonClicked when the player declines.
class OfferNewBagUI : public ComposeCanvasElementVisibilityController {
public:
    engine::Event<> OnRVWatched = engine::Event<>::WithEmptyHandler();
    engine::Event<> OnNoThanksButtonClicked = engine::Event<>::WithEmptyHandler();

    void Setup(AdsLocation location);
    Monetization::RVButtonBehavior* rvButton() const noexcept { return m_RvButton.get(); }

    static void Reflect(engine::TypeBuilder<OfferNewBagUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleRewardGranted(const Monetization::RVButtonBehavior::RewardGrantedEventData&) {
        OnRVWatched.Invoke();
    }
    void HandleNoThanks() { OnNoThanksButtonClicked.Invoke(); }

    engine::Ref<Monetization::RVButtonBehavior> m_RvButton;
    engine::Ref<engine::Button> noThanksButton;
};

} // namespace Corvane::UnpackAnimation
