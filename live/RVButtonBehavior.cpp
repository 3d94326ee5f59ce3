/*
 * Turns a click into a reward by trying a ticket, then the developer shortcut, then a rewarded
 * video; the first that applies ends the click. The ticket and the shortcut raise OnStartWatchAds
 * and grant in the same call. With a video the two are apart: the service's availability callback
 * raises OnStartWatchAds, and its completion callback grants.
 */
#include "live/RVButtonBehavior.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/LocalizationHelper.h"
#include "core/helpers/LocalizationTerm.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/player/Application.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencyManager.h"
#include "live/RVButtonBehaviorConfigs.h"
#include "live/ads/AbstractAdsService.h"
#include "live/ads/AdsManager.h"
#include "live/ads/AdvertisingEventCode.h"
#include "services/GlobalGameConfigSO.h"
#include "ui/message/MessageManager.h"

namespace Corvane::Monetization {

using Tessarine::Events::GameEventHandler;

namespace {

// The message box with the positive button only, hiding by itself; a scene without a box shows nothing.
void ShowNotice(LocalizationTerm title, LocalizationTerm message) {
    using Corvane::UI::MessageManager;
    if (MessageManager::Instance() == nullptr) return;
    MessageManager::Title(LocalizationHelper::TranslateTerm(title));
    MessageManager::Message(LocalizationHelper::TranslateTerm(message));
    MessageManager::Show(true, false, true);
}

} // namespace

void RVButtonBehavior::Awake() {
    // The call inside the lambda is virtual, so a derived class that overrides HandleButtonClicked
    // receives the click.
    if (engine::Button* clicked = button.get())
        clicked->onClick().AddListener(
            engine::Delegate<void()>::Bound(*this, [this] { HandleButtonClicked(); }));
}

bool RVButtonBehavior::interactable() const {
    const engine::Button* target = button.get();
    // False can mean a disabled button or no button at all; callers cannot tell the two apart.
    return target != nullptr && target->interactable();
}

void RVButtonBehavior::interactable(bool value) {
    if (engine::Button* target = button.get()) target->interactable(value);
}

void RVButtonBehavior::HandleButtonClicked() {
    // The ticket is already spent when this returns true, so the click has to end here. Falling
    // through would go on to a video and could grant a second reward.
    if (TrySpendTicket()) {
        OnStartWatchAds.Invoke();
        GrantReward();
        return;
    }
    // This stands before the shortcut, so holding R while offline gives the notice and no reward.
    if (RVButtonBehaviorConfigs::IS_CHECK_INTERNET &&
        engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        ShowNotice(LocalizationTerm::RVButtonBehavior_Title_NoConnection,
                   LocalizationTerm::RVButtonBehavior_Desc_NoConnection);
        return;
    }
    // A debug shortcut: holding R grants without a video, for developers only.
    if (IsDebugShortcutAllowed() && engine::Input::GetKey(engine::KeyCode::R)) {
        OnStartWatchAds.Invoke();
        GrantReward();
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    AbstractAdsService* service = ads != nullptr ? ads->adsService() : nullptr;
    // Without a manager or a service the click ends silently, with no notice and no event.
    if (service == nullptr) return;
    // The ad may end after this button is gone (a scene change): then nobody is told.
    const engine::Ref<RVButtonBehavior> self(this);
    // The callbacks are, in order, completed, failed and availability. Availability alone never
    // grants.
    service->ShowRewardedAd(
        location,
        [self] {
            if (self) self->GrantReward();
        },
        [self] {
            if (self) self->OnFailedWatchAds.Invoke();
        },
        [self](bool available) {
            if (self) self->HandleRVAvailable(available);
        },
        parameters);
}

void RVButtonBehavior::HandleRVAvailable(bool available) {
    if (available) {
        OnStartWatchAds.Invoke();
        return;
    }
    if (RVButtonBehaviorConfigs::IS_SHOW_DEFAULT_RV_NOT_AVAILABLE_NOTICE)
        ShowNotice(LocalizationTerm::RVButtonBehavior_Title_Oops,
                   LocalizationTerm::RVButtonBehavior_Desc_Oops);
    // Raised even when the default notice is switched off, so a listener can show its own.
    GameEventHandler::Invoke(AdvertisingEventCode::OnShowAdNotAvailableNotice);
}

bool RVButtonBehavior::IsDebugShortcutAllowed() {
    // A development build answers here without looking at the config. In other builds a missing
    // config counts as developer mode off.
    if (k_IsDevelopmentBuild) return true;
    const auto* config = Corvane::GameManagement::GlobalGameConfigSO::Instance();
    return config != nullptr && config->isDevModeEnabled();
}

bool RVButtonBehavior::TrySpendTicket() {
    CurrencyManager* manager = CurrencyManager::Instance();
    constexpr float k_Tickets = RVButtonBehaviorConfigs::RV_TICKET_CONVERSION_RATE;
    // A missing currency manager counts as having no ticket, which sends the click on to the video
    // path. The check and the spending share k_Tickets, so a changed rate affects both.
    if (manager == nullptr || !manager->IsAffordable(CurrencyType::RVTicket, k_Tickets)) return false;
    const ResourceLocation sink = ticketSinkLocationProvider.GetLocation();
    const std::string itemId = ticketSinkLocationProvider.GetItemId();
    if (sink != ResourceLocation::None && itemId.empty())
        return manager->Spend(CurrencyType::RVTicket, k_Tickets, sink, itemId);
    // The manager's own result is passed on: if the spending fails, the click continues as if
    // there were no ticket.
    return manager->SpendWithoutLogEvent(CurrencyType::RVTicket, k_Tickets);
}

void RVButtonBehavior::GrantReward() {
    OnRewardGranted.Invoke(RewardGrantedEventData{});
}

void RVButtonBehavior::Reflect(engine::TypeBuilder<RVButtonBehavior>& t) {
    // The three events are not reflected, so their listeners have to subscribe in code.
    t.Base<engine::Behaviour>();
    t.Field("button", &RVButtonBehavior::button).Private();
    t.Field("location", &RVButtonBehavior::location).Private();
    t.Field("parameters", &RVButtonBehavior::parameters).Private();
    t.Field("ticketSinkLocationProvider", &RVButtonBehavior::ticketSinkLocationProvider).Private();
}

} // namespace Corvane::Monetization
