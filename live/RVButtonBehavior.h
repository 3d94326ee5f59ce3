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
// when the player owns one and grants the reward at once (also offline). Without a ticket it needs the
// network (else the no-connection notice) and asks the mobile ad service for a video: a completed video
// grants, a failed one raises OnFailedWatchAds, and none available shows the "Oops" notice and raises
// AdvertisingEventCode::OnShowAdNotAvailableNotice. OnRewardGranted is the one reward signal: the screen
// that owns the button grants what it offers on it. Holding R grants at once, as a debug shortcut, in
// developer mode or a development build (CORVANE_DEBUG) only.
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

    // Whether this build is a development build (CORVANE_DEBUG).
#ifdef CORVANE_DEBUG
    static constexpr bool k_IsDevelopmentBuild = true;
#else
    static constexpr bool k_IsDevelopmentBuild = false;
#endif
    // Developer mode or a development build.
    static bool IsDebugShortcutAllowed();

    static void Reflect(engine::TypeBuilder<RVButtonBehavior>& t);

protected:
    void Awake() override;

private:
    // Spends one ticket's worth when the player can afford it; logged at the sink's location when the
    // sink names one without an item id.
    bool TrySpendTicket();
    void HandleRVAvailable(bool available);

    engine::Ref<engine::Button> button;
    AdsLocation location = AdsLocation::None;
    std::vector<std::string> parameters;
    ResourceLocationProvider ticketSinkLocationProvider;
};

} // namespace Corvane::Monetization
