#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/ResourceLocationProvider.h"
#include "live/AdsLocation.h"

#include <string>
#include <vector>

namespace engine {
class Button;
} // namespace engine

namespace Corvane::Monetization {

// The button behind every "watch a video for a reward" offer. A click spends a rewarded-video ticket
// when the player owns one and grants the reward at once; the screen that owns the button grants what
// it offers on OnRewardGranted.
class RVButtonBehavior : public engine::Behaviour {
public:
    // Carries nothing; listeners only need to know that the reward is due.
    struct RewardGrantedEventData {};

    engine::Event<> OnStartWatchAds;
    engine::Event<const RewardGrantedEventData&> OnRewardGranted;
    engine::Event<> OnFailedWatchAds;

    AdsLocation Location() const noexcept { return location; }
    void Location(AdsLocation value) noexcept { location = value; }
    const std::vector<std::string>& Params() const noexcept { return parameters; }
    void Params(std::vector<std::string> value) { parameters = std::move(value); }
    const ResourceLocationProvider& TicketSinkLocationProvider() const noexcept {
        return ticketSinkLocationProvider;
    }
    void TicketSinkLocationProvider(ResourceLocationProvider value) {
        ticketSinkLocationProvider = std::move(value);
    }
    const engine::Ref<engine::Button>& Button() const noexcept { return button; }
    void Button(engine::Ref<engine::Button> value) { button = std::move(value); }
    bool interactable() const;
    void interactable(bool value);

    virtual void HandleButtonClicked();
    // Raises OnRewardGranted.
    void GrantReward();

    static void Reflect(engine::TypeBuilder<RVButtonBehavior>& t);

protected:
    void Awake() override;

private:
    // Spends one ticket's worth when the player can afford it; logged at the sink's location when the
    // sink names one without an item id.
    bool TrySpendTicket();

    engine::Ref<engine::Button> button;
    AdsLocation location = AdsLocation::None;
    std::vector<std::string> parameters;
    ResourceLocationProvider ticketSinkLocationProvider;
};

} // namespace Corvane::Monetization
