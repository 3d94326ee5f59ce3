/*
 * Draws the dock and turns clicks into calls on PackDockManager. PackDockUI makes one view for
 * each saved slot; a view redraws when a dock event finds its slot in a new state, and it runs a
 * countdown while the slot unlocks. That countdown also ends the unlock and refreshes the info
 * popup's price and buttons. A click on a view goes over the bus to the info popup, which starts,
 * queues, shortens or ends an unlock, while the replace popup puts a new pack into a chosen slot.
 * Slots live in the dock's record, not in the views, so views must take back their subscriptions.
 */
#include "gacha/dock/PackDockScreens.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gacha/GachaPack.h"
#include "gacha/UnpackEventCode.h"
#include "gacha/dock/PackDockManager.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "items/ItemSOExtensions.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <cmath>

using State = GachaPackDockSlotState;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

// For code that cannot go on without the dock. Teardown asks PackDockManager::Instance() directly
// instead, since the manager may already be gone and this would throw.
PackDockManager& Dock() {
    PackDockManager* manager = PackDockManager::Instance();
    if (manager == nullptr) throw engine::InvalidOperationError("There is no pack dock manager");
    return *manager;
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    // A button that is not assigned is skipped, so a layout may leave one out.
    if (button) button->sceneObject().SetActive(active);
}

template <class T> void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->sceneObject().SetActive(active);
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the placeholder
    // is not replaced again. The placeholder must not be empty: an empty one is found at every
    // position and the loop would not end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

double RemainingOrWhole(const GachaPackDockSlot& slot) {
    // Only an unlocking slot is asked for its time left; a waiting one may have no start, and
    // reading it would throw.
    if (slot.State() == State::Unlocking) return slot.remainingTimeFromSeconds().TotalSeconds();
    const GachaSystem::Core::GachaPack* pack = slot.GachaPack();
    return pack != nullptr ? static_cast<double>(pack->UnlockedDuration()) : 0.0;
}

} // namespace

// --- price --------------------------------------------------------------------------------------

int32_t PackDockPrice::ForSeconds(float seconds) {
    // Each started block of 180 seconds costs a full unit: 180 seconds cost 1, 181 cost 2 and 7200
    // cost 40.
    return static_cast<int32_t>(std::ceil(
        seconds / static_cast<float>(GachaPackDockConfigs::SPEED_UP_TIME_AMOUNT_PER_CURRENCY_UNIT)));
}

int32_t PackDockPrice::ForSlot(const GachaPackDockSlot& slot) {
    // The price of an unlocking slot falls as time passes; a waiting slot costs its whole
    // duration.
    return ForSeconds(static_cast<float>(RemainingOrWhole(slot)));
}

std::string PackDockPrice::Text(const std::string& format, int32_t price) {
    const CurrencyManager* currencies = CurrencyManager::Instance();
    const CurrencySO* premium =
        currencies != nullptr
            ? currencies->GetCurrencySO(GachaPackDockConfigs::SPEED_UP_CONVERT_CURRENCY_TYPE)
            : nullptr;
    // The number goes in first, then the sprite. Without the currency asset the sprite placeholder
    // becomes empty text and the price still shows.
    return Replace(Replace(format, "{value}", std::to_string(price)), "{sprite}",
                   premium != nullptr ? premium->InlineSprite() : std::string());
}

// --- slot view ----------------------------------------------------------------------------------

void PackDockSlotUI::Awake() {
    m_Button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (m_Button) m_Button->onClick().AddListener(this, &PackDockSlotUI::HandleBtnClicked);
    // OnAddPackToDock refills name, picture and duration; OnGachaPackDockUpdated only switches
    // what the state shows.
    GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnAddPackToDock, this,
                                     &PackDockSlotUI::OnAddPackToDock);
    GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnGachaPackDockUpdated, this,
                                     &PackDockSlotUI::OnGachaPackDockUpdated);
}

void PackDockSlotUI::OnDestroy() {
    if (m_Button) m_Button->onClick().RemoveListener(this, &PackDockSlotUI::HandleBtnClicked);
    GameEventHandler::RemoveActionEvent(GachaPackDockEventCode::OnAddPackToDock, this,
                                        &PackDockSlotUI::OnAddPackToDock);
    GameEventHandler::RemoveActionEvent(GachaPackDockEventCode::OnGachaPackDockUpdated, this,
                                        &PackDockSlotUI::OnGachaPackDockUpdated);
}

// Looked up by index at each call, so the view holds no pointer into the record; an index outside
// the dock throws.
GachaPackDockSlot& PackDockSlotUI::gachaPackDockSlot() const {
    return Dock().GetGachaPackDockSlot(m_GachaPackDockSlotIndex);
}

// Asking also records the state, so one change answers true just once. Call it only when the view
// is then redrawn, or that redraw is lost.
bool PackDockSlotUI::IsCanUpdate() {
    const State state = gachaPackDockSlot().State();
    if (state == currentGachaPackDockSlotState) return false;
    currentGachaPackDockSlotState = state;
    return true;
}

void PackDockSlotUI::Initialize(int32_t index) {
    m_GachaPackDockSlotIndex = index;
    // The texts and picture are filled before the containers are switched, so a container does not
    // appear with old content.
    if (IsCanUpdate()) {
        InitView();
        UpdateView();
    }
}

void PackDockSlotUI::OnGachaPackDockUpdated() {
    if (IsCanUpdate()) UpdateView();
}

void PackDockSlotUI::OnAddPackToDock(const Payload& parameters) {
    if (parameters.empty()) return;
    const auto slot = parameters[0].TryGet<GachaPackDockData::Slot>();
    // The event reaches all slot views; only the one showing this very slot goes on.
    if (!slot || slot->get() != &gachaPackDockSlot()) return;
    if (IsCanUpdate()) {
        InitView();
        UpdateView();
    }
}

void PackDockSlotUI::OnStateChanged(const Payload&) {
    if (IsCanUpdate()) UpdateView();
}

void PackDockSlotUI::InitView() {
    const GachaPackDockSlot& slot = gachaPackDockSlot();
    const GachaSystem::Core::GachaPack* pack = slot.GachaPack();
    // An empty slot keeps the former texts and picture; UpdateView decides which container is
    // visible.
    if (slot.State() == State::Empty || pack == nullptr) return;
    for (const auto& image : thumbnailImgList) {
        if (image) image->sprite(ItemSOExtensions::GetThumbnailImage(*pack));
    }
    for (const auto& text : namePackTxtList) {
        if (text) text->text(pack->GetDisplayName());
    }
    const std::string duration =
        timeSpanFormat.Convert(engine::TimeSpan::FromSeconds(static_cast<double>(pack->UnlockedDuration())));
    for (const auto& text : unlockedDurationTxtList) {
        if (text) text->text(duration);
    }
}

void PackDockSlotUI::UpdateView() {
    const State state = gachaPackDockSlot().State();
    // Exactly the container keyed by the current state is shown; the others are hidden.
    for (const auto& [key, container] : stateContainers.dictionary()) {
        if (container) container->SetActive(key == state);
    }
    if (m_Button) m_Button->interactable(state != State::Empty);
    // The old countdown ends before a new one can start, so a view runs at most one, and none
    // outside Unlocking.
    StopCountdown();
    if (state == State::Unlocking) unlockingRoutine = StartRoutine(CR_Unlocking());
}

void PackDockSlotUI::StopCountdown() {
    // The handle is cleared afterwards, so a second call finds nothing to stop.
    if (unlockingRoutine) StopRoutine(unlockingRoutine);
    unlockingRoutine = {};
}

// Runs once a frame while the slot unlocks: it refreshes the price, reports the time to listeners,
// and ends itself when the time is up.
engine::Routine PackDockSlotUI::CR_Unlocking() {
    while (true) {
        GachaPackDockSlot& slot = gachaPackDockSlot();
        if (slot.CanGetReward()) {
            // Cleared before the dock is called: the resulting update reaches UpdateView, whose
            // StopCountdown would otherwise stop the routine that is running right now.
            unlockingRoutine = {};
            // CanGetReward asks for strictly more time than the pack takes, while this check
            // accepts an equal amount, so it does not turn down what the line above allowed. A
            // queued successor starts from now.
            Dock().CheckToUnlockSlots(false);
            co_return;
        }
        if (speedUpPriceTxt)
            speedUpPriceTxt->text(PackDockPrice::Text(speedUpPriceFormat, PackDockPrice::ForSlot(slot)));
        OnUpdateRemainingTime.Invoke(slot);
        co_yield engine::NextFrame{};
    }
}

void PackDockSlotUI::HandleBtnClicked() {
    GachaPackDockSlot& slot = gachaPackDockSlot();
    // Opening leaves the slot Empty, so the info popup, which ignores Empty and Unlocked slots,
    // does not appear for the click raised next.
    if (slot.State() == State::Unlocked) Dock().OpenSlot(slot);
    // The boxed types must match what the info popup asks for: a plain slot pointer first, then a
    // reference to the view.
    GameEventHandler::Invoke(GachaPackDockEventCode::OnGachaPackDockSlotClicked,
                             {engine::Boxed(&slot), engine::Boxed(engine::Ref<PackDockSlotUI>(this))});
}

// The slot index, the last drawn state and the running countdown are not registered; Initialize
// and the dock events set them at run time.
void PackDockSlotUI::Reflect(engine::TypeBuilder<PackDockSlotUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("stateContainers", &PackDockSlotUI::stateContainers);
    t.Field("unlockedDurationTxtList", &PackDockSlotUI::unlockedDurationTxtList);
    t.Field("namePackTxtList", &PackDockSlotUI::namePackTxtList);
    t.Field("thumbnailImgList", &PackDockSlotUI::thumbnailImgList);
    t.Field("speedUpPriceTxt", &PackDockSlotUI::speedUpPriceTxt);
    t.Field("timeSpanFormat", &PackDockSlotUI::timeSpanFormat);
    t.Field("speedUpPriceFormat", &PackDockSlotUI::speedUpPriceFormat);
}

void PackDockUI::Start() {
    if (!slotPrefab) return;
    // Counts the slots really in the record, which can be more than slotAmount when a longer list
    // was saved.
    const auto count = static_cast<int32_t>(Dock().gachaPackDockData().gachaPackDockSlots.size());
    for (int32_t i = 0; i < count; ++i)
        engine::Instantiate(*slotPrefab, slotContainer.get()).Initialize(i);
}

void PackDockUI::Reflect(engine::TypeBuilder<PackDockUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("slotPrefab", &PackDockUI::slotPrefab);
    t.Field("slotContainer", &PackDockUI::slotContainer);
}

// --- premium button -----------------------------------------------------------------------------

void PackDockOpenByGemButton::Awake() {
    if (button) button->onClick().AddListener(this, &PackDockOpenByGemButton::OnButtonClicked);
    if (const CurrencyManager* currencies = CurrencyManager::Instance()) {
        gemCurrencySO = engine::Ref<CurrencySO>(
            currencies->GetCurrencySO(GachaPackDockConfigs::SPEED_UP_CONVERT_CURRENCY_TYPE));
        // A change in the currency has to update the affordable look even when slot and price stay
        // the same.
        if (gemCurrencySO) gemCurrencySO->onValueChanged.Add(this, &PackDockOpenByGemButton::OnGemChanged);
    }
}

void PackDockOpenByGemButton::OnDestroy() {
    if (button) button->onClick().RemoveListener(this, &PackDockOpenByGemButton::OnButtonClicked);
    if (gemCurrencySO) gemCurrencySO->onValueChanged.Remove(this, &PackDockOpenByGemButton::OnGemChanged);
}

// False without a currency manager, so OnButtonClicked can use the manager once this has returned
// true.
bool PackDockOpenByGemButton::Affordable() const {
    const CurrencyManager* currencies = CurrencyManager::Instance();
    return currencies != nullptr &&
           currencies->IsAffordable(GachaPackDockConfigs::SPEED_UP_CONVERT_CURRENCY_TYPE,
                                    static_cast<float>(m_Price));
}

void PackDockOpenByGemButton::Setup(GachaPackDockSlot* slot) {
    gachaPackDockSlot = slot;
    // A slot and a loose pack exclude each other: each Setup clears the other's target, and
    // OpenNow looks at the slot first.
    gachaPack = {};
    UpdateView();
}

void PackDockOpenByGemButton::Setup(engine::Ref<GachaSystem::Core::GachaPack> pack) {
    gachaPack = std::move(pack);
    gachaPackDockSlot = nullptr;
    UpdateView();
}

// With neither slot nor pack the former price stays. For an unlocking slot the info popup calls
// this on each countdown step, so the price follows the clock.
void PackDockOpenByGemButton::UpdateView() {
    if (gachaPackDockSlot != nullptr) {
        m_Price = PackDockPrice::ForSlot(*gachaPackDockSlot);
    } else if (gachaPack) {
        m_Price = PackDockPrice::ForSeconds(static_cast<float>(gachaPack->UnlockedDuration()));
    }
    if (priceToOpen) priceToOpen->text(PackDockPrice::Text(priceToOpenFormat, m_Price));
    Affordable() ? OnEnoughGem.Invoke() : OnNotEnoughGem.Invoke();
}

void PackDockOpenByGemButton::OnGemChanged(Tessarine::Events::ValueDataChanged<float>) {
    // The price is not worked out again here; only the question whether it can be paid is.
    Affordable() ? OnEnoughGem.Invoke() : OnNotEnoughGem.Invoke();
}

void PackDockOpenByGemButton::OnButtonClicked() {
    if (!Affordable()) {
        OnNotEnoughGemClicked.Invoke();
        return;
    }
    // Charges the price from the last UpdateView, not one worked out at the click. Payment comes
    // before OpenNow, so nothing opens without it.
    CurrencyManager::Instance()->Spend(GachaPackDockConfigs::SPEED_UP_CONVERT_CURRENCY_TYPE,
                                       static_cast<float>(m_Price), resourceLocation, itemID);
    OpenNow();
    OnEnoughGemClicked.Invoke();
}

void PackDockOpenByGemButton::OpenNow() {
    if (gachaPackDockSlot != nullptr) {
        // The slot only becomes Unlocked here; its pack comes out later, when the slot itself is
        // clicked.
        Dock().UnlockNow(*gachaPackDockSlot);
    } else if (gachaPack) {
        // A loose pack has no slot to wait in, so it goes straight to the opening screen, as the
        // second entry of the request: no cards and no offered packs.
        const std::vector<engine::Ref<GachaSystem::Core::GachaPack>> packs{gachaPack};
        GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart,
                                 {engine::Boxed(), engine::Boxed(packs), engine::Boxed()});
    }
    OnOpenNow.Invoke();
}

void PackDockOpenByGemButton::Reflect(engine::TypeBuilder<PackDockOpenByGemButton>& t) {
    t.Base<engine::Behaviour>();
    t.Field("OnEnoughGem", &PackDockOpenByGemButton::OnEnoughGem);
    t.Field("OnNotEnoughGem", &PackDockOpenByGemButton::OnNotEnoughGem);
    t.Field("OnEnoughGemClicked", &PackDockOpenByGemButton::OnEnoughGemClicked);
    t.Field("OnNotEnoughGemClicked", &PackDockOpenByGemButton::OnNotEnoughGemClicked);
    t.Field("OnOpenNow", &PackDockOpenByGemButton::OnOpenNow);
    t.Field("priceToOpen", &PackDockOpenByGemButton::priceToOpen);
    t.Field("priceToOpenFormat", &PackDockOpenByGemButton::priceToOpenFormat);
    t.Field("button", &PackDockOpenByGemButton::button);
    t.Field("resourceLocation", &PackDockOpenByGemButton::resourceLocation);
    t.Field("itemID", &PackDockOpenByGemButton::itemID);
}

// --- video button -------------------------------------------------------------------------------

void PackDockOpenByAdsButton::Awake() {
    if (button) button->OnRewardGranted.Add(this, &PackDockOpenByAdsButton::OnRewardGranted);
}

void PackDockOpenByAdsButton::OnDestroy() {
    if (button) button->OnRewardGranted.Remove(this, &PackDockOpenByAdsButton::OnRewardGranted);
}

void PackDockOpenByAdsButton::OnRewardGranted(
    const Corvane::Monetization::RVButtonBehavior::RewardGrantedEventData&) {
    // Takes 7200 seconds off and unlocks the slot at once if that covers the rest. It moves the
    // saved start, so the slot needs a readable one; the popup shows this button only while the
    // slot unlocks.
    if (gachaPackDockSlot != nullptr) Dock().ReduceUnlockTime(*gachaPackDockSlot);
}

void PackDockOpenByAdsButton::Reflect(engine::TypeBuilder<PackDockOpenByAdsButton>& t) {
    t.Base<engine::Behaviour>();
    t.Field("button", &PackDockOpenByAdsButton::button);
}

// --- info popup ---------------------------------------------------------------------------------

void PackDockSlotInfoUI::Awake() {
    GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnGachaPackDockSlotClicked, this,
                                     &PackDockSlotInfoUI::OnGachaPackDockSlotClicked);
    // Both events share one handler, so OnSlotStateChanged has to carry the same payload as a
    // click; with an empty one the popup forgets its slot and does not open.
    GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnSlotStateChanged, this,
                                     &PackDockSlotInfoUI::OnGachaPackDockSlotClicked);
    if (closeBtn) closeBtn->onClick().AddListener(this, &PackDockSlotInfoUI::OnCloseBtnClicked);
    if (waitToUnlockButton)
        waitToUnlockButton->onClick().AddListener(this, &PackDockSlotInfoUI::OnUnlockBtnClicked);
    if (waitToQueueButton)
        waitToQueueButton->onClick().AddListener(this, &PackDockSlotInfoUI::OnQueueBtnClicked);
    if (canvasGroupVisibility)
        canvasGroupVisibility->GetOnStartHideEvent().Subscribe(this,
                                                               &PackDockSlotInfoUI::GetOnStartHideEvent);
    // This video ends the whole wait through UnlockNow, while the one in PackDockOpenByAdsButton
    // only shortens it.
    if (packDockOpenNowByAdsButton)
        packDockOpenNowByAdsButton->OnRewardGranted.Add(this, &PackDockSlotInfoUI::OnRewardGranted);
}

void PackDockSlotInfoUI::OnDestroy() {
    GameEventHandler::RemoveActionEvent(GachaPackDockEventCode::OnGachaPackDockSlotClicked, this,
                                        &PackDockSlotInfoUI::OnGachaPackDockSlotClicked);
    GameEventHandler::RemoveActionEvent(GachaPackDockEventCode::OnSlotStateChanged, this,
                                        &PackDockSlotInfoUI::OnGachaPackDockSlotClicked);
    if (closeBtn) closeBtn->onClick().RemoveListener(this, &PackDockSlotInfoUI::OnCloseBtnClicked);
    if (waitToUnlockButton)
        waitToUnlockButton->onClick().RemoveListener(this, &PackDockSlotInfoUI::OnUnlockBtnClicked);
    if (waitToQueueButton)
        waitToQueueButton->onClick().RemoveListener(this, &PackDockSlotInfoUI::OnQueueBtnClicked);
    if (canvasGroupVisibility)
        canvasGroupVisibility->GetOnStartHideEvent().Unsubscribe(this,
                                                                 &PackDockSlotInfoUI::GetOnStartHideEvent);
    if (packDockOpenNowByAdsButton)
        packDockOpenNowByAdsButton->OnRewardGranted.Remove(this, &PackDockSlotInfoUI::OnRewardGranted);
    // Slot and view may live on after the popup, so their events must not keep calling it.
    Unfollow();
}

void PackDockSlotInfoUI::Hide() {
    if (canvasGroupVisibility) canvasGroupVisibility->Hide();
}

void PackDockSlotInfoUI::OnGachaPackDockSlotClicked(const Payload& parameters) {
    // A payload without a slot pointer in first place leaves none, and the popup is not shown.
    gachaPackDockSlot =
        !parameters.empty() ? parameters[0].TryGet<GachaPackDockSlot*>().value_or(nullptr) : nullptr;
    packDockSlotUI =
        parameters.size() > 1
            ? parameters[1].TryGet<engine::Ref<PackDockSlotUI>>().value_or(engine::Ref<PackDockSlotUI>())
            : engine::Ref<PackDockSlotUI>();
    if (gachaPackDockSlot == nullptr) return;
    const State state = gachaPackDockSlot->State();
    // An Unlocked slot is opened by the click itself and an Empty one has nothing to tell.
    if (state == State::Unlocked || state == State::Empty) return;
    InitView();
    UpdateView();
    if (canvasGroupVisibility) canvasGroupVisibility->Show();
}

// Needs gachaPackDockSlot to be set; the click handler returns early without one.
void PackDockSlotInfoUI::InitView() {
    GachaPackDockSlot& slot = *gachaPackDockSlot;
    if (const GachaSystem::Core::GachaPack* pack = slot.GachaPack()) {
        if (thumbnailImg) thumbnailImg->sprite(ItemSOExtensions::GetThumbnailImage(*pack));
        if (nameTxt) nameTxt->text(pack->GetDisplayName());
    }
    if (packDockOpenByGemButton) packDockOpenByGemButton->Setup(&slot);
    if (packDockOpenByAdsButton) packDockOpenByAdsButton->Setup(&slot);
    // Has to come before the new subscriptions, or a second click without hiding in between would
    // leave the popup following two slots.
    Unfollow();
    if (packDockSlotUI) {
        packDockSlotUI->OnUpdateRemainingTime.Add(this, &PackDockSlotInfoUI::OnUpdateRemainingTime);
        m_FollowedView = packDockSlotUI;
    }
    slot.OnStateChanged.Add(this, &PackDockSlotInfoUI::OnSlotStateChanged);
    // Remembered apart from gachaPackDockSlot, which the next click overwrites before Unfollow
    // runs; Unfollow must still reach the slot subscribed to here.
    m_FollowedSlot = &slot;
    // Fills in the time at once; for a slot that is not unlocking no countdown would ever send it.
    OnUpdateRemainingTimeEvent.Invoke(slot);
    OnInit.Invoke(slot);
}

// Both remembered targets are cleared, so it can be called again without effect, as happens when
// the popup is hidden and then destroyed.
void PackDockSlotInfoUI::Unfollow() {
    if (m_FollowedView)
        m_FollowedView->OnUpdateRemainingTime.Remove(this, &PackDockSlotInfoUI::OnUpdateRemainingTime);
    m_FollowedView = {};
    if (m_FollowedSlot != nullptr)
        m_FollowedSlot->OnStateChanged.Remove(this, &PackDockSlotInfoUI::OnSlotStateChanged);
    m_FollowedSlot = nullptr;
}

// Despite its name this is the handler for the start of hiding. It ends the subscriptions but
// keeps gachaPackDockSlot, which the unlock and queue buttons still need after calling Hide.
void PackDockSlotInfoUI::GetOnStartHideEvent() {
    Unfollow();
}

// Sets all five buttons on each call, so a state's choice leaves nothing over from the state
// before. The order is unlock, queue, pay, shorten by video, open by video.
void PackDockSlotInfoUI::ShowFooter(bool unlock, bool queue, bool gem, bool shorten, bool openNow) {
    SetActive(waitToUnlockButton, unlock);
    SetActive(waitToQueueButton, queue);
    SetActive(packDockOpenByGemButton, gem);
    SetActive(packDockOpenByAdsButton, shorten);
    SetActive(packDockOpenNowByAdsButton, openNow);
}

void PackDockSlotInfoUI::DisableAllFooterButtons() {
    ShowFooter(false, false, false, false, false);
}

void PackDockSlotInfoUI::WaitToUnlockUpdateView() {
    // A pack of up to 7200 seconds offers the video in place of payment. One of 10800 seconds
    // offers payment instead, at 10800 / 180 = 60 units.
    const bool ready = gachaPackDockSlot->CanOpenNowByAds();
    ShowFooter(true, false, !ready, false, ready);
}

void PackDockSlotInfoUI::WaitForAnotherUpdateView() {
    // Starting is not possible while another slot unlocks, but payment is, and for a short pack
    // the video as well.
    ShowFooter(false, false, true, false, gachaPackDockSlot->CanOpenNowByAds());
}

void PackDockSlotInfoUI::QueuedUpdateView() {
    ShowFooter(false, false, true, false, gachaPackDockSlot->CanOpenNowByAds());
}

void PackDockSlotInfoUI::WaitToQueueUpdateView() {
    // Video is not offered here, even for a short pack.
    ShowFooter(false, true, true, false, false);
}

void PackDockSlotInfoUI::UnlockingUpdateView() {
    // More than 7200 seconds left offers the shortening video, 7200 or less the opening one, so
    // the two do not show together.
    const bool ready = gachaPackDockSlot->CanOpenNowByAds();
    ShowFooter(false, false, true, !ready, ready);
}

void PackDockSlotInfoUI::UpdateView() {
    // States without a case below, such as Unlocked, keep all buttons hidden.
    DisableAllFooterButtons();
    if (gachaPackDockSlot == nullptr) return;
    switch (gachaPackDockSlot->State()) {
    case State::WaitToUnlock:
        WaitToUnlockUpdateView();
        break;
    case State::WaitForAnotherUnlock:
        WaitForAnotherUpdateView();
        break;
    case State::Queued:
        QueuedUpdateView();
        break;
    case State::WaitToQueue:
        WaitToQueueUpdateView();
        break;
    case State::Unlocking:
        UnlockingUpdateView();
        break;
    default:
        break;
    }
    OnUpdateView.Invoke(*gachaPackDockSlot);
}

void PackDockSlotInfoUI::OnUpdateRemainingTime(GachaPackDockSlot& slot) {
    if (packDockOpenByGemButton) packDockOpenByGemButton->UpdateView();
    // Repeated on each countdown step, because the video button changes while the popup is open:
    // at 7201 seconds left it shortens, at 7200 it opens.
    if (gachaPackDockSlot != nullptr) UnlockingUpdateView();
    OnUpdateRemainingTimeEvent.Invoke(slot);
}

void PackDockSlotInfoUI::OnSlotStateChanged(State, State newState) {
    // Nothing is left to decide for such a slot, whether it was paid for, opened by video or ran
    // out of time. Other changes, as from WaitForAnotherUnlock to WaitToUnlock, only switch the
    // buttons.
    if (newState == State::Unlocked || newState == State::Empty) {
        Hide();
    } else {
        UpdateView();
    }
}

void PackDockSlotInfoUI::OnCloseBtnClicked() {
    Hide();
}

void PackDockSlotInfoUI::OnUnlockBtnClicked() {
    Hide();
    // With true the dock sets the start to now; a waiting slot has no start of its own to keep.
    if (gachaPackDockSlot != nullptr) Dock().StartUnlock(*gachaPackDockSlot, true);
}

void PackDockSlotInfoUI::OnQueueBtnClicked() {
    Hide();
    if (gachaPackDockSlot != nullptr) Dock().Enqueue(*gachaPackDockSlot);
}

void PackDockSlotInfoUI::OnRewardGranted(
    const Corvane::Monetization::RVButtonBehavior::RewardGrantedEventData&) {
    if (gachaPackDockSlot != nullptr) Dock().UnlockNow(*gachaPackDockSlot);
}

void PackDockSlotInfoUI::Reflect(engine::TypeBuilder<PackDockSlotInfoUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("canvasGroupVisibility", &PackDockSlotInfoUI::canvasGroupVisibility);
    t.Field("thumbnailImg", &PackDockSlotInfoUI::thumbnailImg);
    t.Field("nameTxt", &PackDockSlotInfoUI::nameTxt);
    t.Field("closeBtn", &PackDockSlotInfoUI::closeBtn);
    t.Field("waitToUnlockButton", &PackDockSlotInfoUI::waitToUnlockButton);
    t.Field("waitToQueueButton", &PackDockSlotInfoUI::waitToQueueButton);
    t.Field("packDockOpenByGemButton", &PackDockSlotInfoUI::packDockOpenByGemButton);
    t.Field("packDockOpenByAdsButton", &PackDockSlotInfoUI::packDockOpenByAdsButton);
    t.Field("packDockOpenNowByAdsButton", &PackDockSlotInfoUI::packDockOpenNowByAdsButton);
}

// --- replace popup ------------------------------------------------------------------------------

void PackDockReplaceNodeUI::Setup(::GachaPackDockSlot& slot) {
    m_Slot = &slot;
    if (thumbnailImg && slot.GachaPack() != nullptr)
        thumbnailImg->sprite(ItemSOExtensions::GetThumbnailImage(*slot.GachaPack()));
    slot.OnStateChanged.Add(this, &PackDockReplaceNodeUI::OnStateChanged);
    // One entry for each subscription, as Setup can be called again with another slot; OnDestroy
    // goes through the list to take them back.
    m_LinkedSlots.push_back(&slot);
    if (button) {
        button->onClick().AddListener(this, &PackDockReplaceNodeUI::OnButtonClicked);
        ++m_ButtonLinks;
    }
    // Listeners only hear about changes, so the present state is reported once here.
    RaiseLockState();
}

void PackDockReplaceNodeUI::RaiseLockState() {
    // Everything but Unlocked counts as locked, a missing slot included.
    if (m_Slot != nullptr && m_Slot->State() == State::Unlocked) {
        OnSlotIsUnlocked.Invoke();
    } else {
        OnSlotIsLocked.Invoke();
    }
}

void PackDockReplaceNodeUI::OnStateChanged(State, State) {
    RaiseLockState();
}

void PackDockReplaceNodeUI::OnButtonClicked() {
    // The node does not select itself; the popup picks it and calls Select or Unselect on all
    // nodes.
    OnClicked.Invoke(*this);
}

void PackDockReplaceNodeUI::OnDestroy() {
    // The slots outlive the views only while the dock manager does.
    if (PackDockManager::Instance() != nullptr) {
        for (::GachaPackDockSlot* slot : m_LinkedSlots)
            slot->OnStateChanged.Remove(this, &PackDockReplaceNodeUI::OnStateChanged);
    }
    m_LinkedSlots.clear();
    if (button) button->onClick().RemoveListener(this, &PackDockReplaceNodeUI::OnButtonClicked);
}

void PackDockReplaceNodeUI::Reflect(engine::TypeBuilder<PackDockReplaceNodeUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("OnSlotIsUnlocked", &PackDockReplaceNodeUI::OnSlotIsUnlocked);
    t.Field("OnSlotIsLocked", &PackDockReplaceNodeUI::OnSlotIsLocked);
    t.Field("OnSelected", &PackDockReplaceNodeUI::OnSelected);
    t.Field("OnUnselected", &PackDockReplaceNodeUI::OnUnselected);
    t.Field("thumbnailImg", &PackDockReplaceNodeUI::thumbnailImg);
    t.Field("button", &PackDockReplaceNodeUI::button);
}

void PackDockReplaceUI::Awake() {
    GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnShowReplaceUI, this,
                                     &PackDockReplaceUI::OnShowReplaceUI);
    if (closeBtn) closeBtn->onClick().AddListener(this, &PackDockReplaceUI::OnCloseBtnClicked);
    if (replaceBtn) replaceBtn->onClick().AddListener(this, &PackDockReplaceUI::OnReplaceBtnClicked);
    if (collectAndReplaceBtn)
        collectAndReplaceBtn->onClick().AddListener(this, &PackDockReplaceUI::OnCollectAndReplaceBtnClicked);
}

void PackDockReplaceUI::OnDestroy() {
    GameEventHandler::RemoveActionEvent(GachaPackDockEventCode::OnShowReplaceUI, this,
                                        &PackDockReplaceUI::OnShowReplaceUI);
    if (closeBtn) closeBtn->onClick().RemoveListener(this, &PackDockReplaceUI::OnCloseBtnClicked);
    if (replaceBtn) replaceBtn->onClick().RemoveListener(this, &PackDockReplaceUI::OnReplaceBtnClicked);
    if (collectAndReplaceBtn)
        collectAndReplaceBtn->onClick().RemoveListener(this,
                                                       &PackDockReplaceUI::OnCollectAndReplaceBtnClicked);
    PackDockManager* manager = PackDockManager::Instance();
    // The slots are reached through the manager; without it there is nothing left to unsubscribe
    // from.
    if (manager == nullptr) return;
    const auto& slots = manager->gachaPackDockData().gachaPackDockSlots;
    // Nodes and slots are paired by position, the same way as in Init; the shorter list sets the
    // limit.
    for (size_t i = 0; i < nodes.size() && i < slots.size(); ++i) {
        if (nodes[i]) nodes[i]->OnClicked.Remove(this, &PackDockReplaceUI::OnNodeClicked);
        slots[i]->OnStateChanged.Remove(this, &PackDockReplaceUI::OnStateChanged);
    }
}

void PackDockReplaceUI::Hide() {
    if (canvasGroupVisibility) canvasGroupVisibility->Hide();
}

void PackDockReplaceUI::OnShowReplaceUI(const Payload& parameters) {
    gachaPack = !parameters.empty()
                    ? parameters[0].TryGet<engine::Ref<GachaSystem::Core::GachaPack>>().value_or(
                          engine::Ref<GachaSystem::Core::GachaPack>())
                    : engine::Ref<GachaSystem::Core::GachaPack>();
    // Init links the nodes to their slots and picks one; UpdateView then reads the picked node's
    // slot to choose the buttons.
    Init();
    UpdateView();
    if (canvasGroupVisibility) canvasGroupVisibility->Show();
}

void PackDockReplaceUI::Init() {
    if (thumbnailImg && gachaPack) thumbnailImg->sprite(ItemSOExtensions::GetThumbnailImage(*gachaPack));
    // The first node is the fallback. The loop below moves the choice to an Unlocked slot, and the
    // last one wins: with slots 1 and 3 Unlocked, node 3 is picked.
    currentNodeUI = nodes.empty() ? engine::Ref<PackDockReplaceNodeUI>() : nodes.front();
    const auto& slots = Dock().gachaPackDockData().gachaPackDockSlots;
    for (size_t i = 0; i < slots.size() && i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        if (slots[i]->State() == State::Unlocked) currentNodeUI = nodes[i];
        nodes[i]->Setup(*slots[i]);
        nodes[i]->OnClicked.Add(this, &PackDockReplaceUI::OnNodeClicked);
        slots[i]->OnStateChanged.Add(this, &PackDockReplaceUI::OnStateChanged);
    }
    // Waits until the loop has settled the choice, so just one node ends up selected.
    UpdateNodeSelectedState();
    OnInit.Invoke(gachaPack.get());
}

void PackDockReplaceUI::UpdateView() {
    const PackDockReplaceNodeUI* node = currentNodeUI.get();
    // A node that has no slot yet counts as locked and gets the plain replace button.
    const bool unlocked = node != nullptr && node->GachaPackDockSlot() != nullptr &&
                          node->GachaPackDockSlot()->State() == State::Unlocked;
    if (unlocked) {
        OnSelectUnlockedNode.Invoke();
    } else {
        OnSelectLockedNode.Invoke();
    }
    // One of the two buttons shows at a time: a locked pack is given up, an unlocked one is opened
    // before it is replaced.
    SetActive(replaceBtn, !unlocked);
    SetActive(collectAndReplaceBtn, unlocked);
}

void PackDockReplaceUI::UpdateNodeSelectedState() {
    for (const engine::Ref<PackDockReplaceNodeUI>& node : nodes) {
        if (!node) continue;
        node == currentNodeUI ? node->Select() : node->Unselect();
    }
}

void PackDockReplaceUI::OnStateChanged(State, State newState) {
    // If the selected slot finishes while the popup is open, the button has to change to collect
    // and replace, or its finished pack could be thrown away unopened.
    if (newState == State::Unlocked) UpdateView();
}

void PackDockReplaceUI::OnNodeClicked(PackDockReplaceNodeUI& node) {
    currentNodeUI = engine::Ref<PackDockReplaceNodeUI>(&node);
    // Selection and buttons both depend on currentNodeUI, so they follow once it is set.
    UpdateNodeSelectedState();
    UpdateView();
}

void PackDockReplaceUI::OnCloseBtnClicked() {
    Hide();
}

void PackDockReplaceUI::OnReplaceBtnClicked() {
    if (PackDockReplaceNodeUI* node = currentNodeUI.get();
        node != nullptr && node->GachaPackDockSlot() != nullptr)
        Dock().ReplacePack(*node->GachaPackDockSlot(), gachaPack);
    Hide();
}

void PackDockReplaceUI::OnCollectAndReplaceBtnClicked() {
    if (PackDockReplaceNodeUI* node = currentNodeUI.get();
        node != nullptr && node->GachaPackDockSlot() != nullptr)
        Dock().CollectAndReplacePack(*node->GachaPackDockSlot(), gachaPack);
    Hide();
}

void PackDockReplaceUI::Reflect(engine::TypeBuilder<PackDockReplaceUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("OnSelectUnlockedNode", &PackDockReplaceUI::OnSelectUnlockedNode);
    t.Field("OnSelectLockedNode", &PackDockReplaceUI::OnSelectLockedNode);
    t.Field("canvasGroupVisibility", &PackDockReplaceUI::canvasGroupVisibility);
    t.Field("closeBtn", &PackDockReplaceUI::closeBtn);
    t.Field("replaceBtn", &PackDockReplaceUI::replaceBtn);
    t.Field("collectAndReplaceBtn", &PackDockReplaceUI::collectAndReplaceBtn);
    t.Field("thumbnailImg", &PackDockReplaceUI::thumbnailImg);
    t.Field("nodes", &PackDockReplaceUI::nodes);
}

// --- small views --------------------------------------------------------------------------------

void PackDockUnlockTime::UpdateView(GachaPackDockSlot& slot) {
    // Shows the time left for an unlocking slot and the whole duration for any other, the same
    // figure the price is worked out from.
    if (timeTxt) timeTxt->text(timeSpanFormat.Convert(engine::TimeSpan::FromSeconds(RemainingOrWhole(slot))));
}

void PackDockUnlockTime::Reflect(engine::TypeBuilder<PackDockUnlockTime>& t) {
    t.Base<engine::Behaviour>();
    t.Field("timeTxt", &PackDockUnlockTime::timeTxt);
    t.Field("timeSpanFormat", &PackDockUnlockTime::timeSpanFormat);
}

void PackDockQueueCounter::Reflect(engine::TypeBuilder<PackDockQueueCounter>& t) {
    t.Base<engine::Behaviour>();
}
