/*
 * Switches a rewarded-video button between its ticket look and its ad look. Awake finds the ticket
 * currency and subscribes to its changes, Start records the icon's place one frame later, and both
 * paths end in UpdateView, which works everything out afresh from the current balance.
 */
#include "live/RVTicketStateHandle.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "items/CurrencyManager.h"
#include "live/RVButtonBehaviorConfigs.h"
#include "live/RVReadyStateHandle.h"

namespace Corvane::Monetization {

void RVTicketStateHandle::Awake() {
    if (const CurrencyManager* manager = CurrencyManager::Instance())
        m_RvTicketCurrencySO = engine::Ref<CurrencySO>(manager->GetCurrencySO(CurrencyType::RVTicket));
    if (CurrencySO* tickets = m_RvTicketCurrencySO.get())
        tickets->onValueChanged.Add(this, &RVTicketStateHandle::OnTicketsChanged);
}

void RVTicketStateHandle::OnDestroy() {
    // Takes off the same object and method pair that Awake added.
    if (CurrencySO* tickets = m_RvTicketCurrencySO.get())
        tickets->onValueChanged.Remove(this, &RVTicketStateHandle::OnTicketsChanged);
}

void RVTicketStateHandle::Start() {
    StartRoutine(RecordPlaceNextFrame());
}

engine::Routine RVTicketStateHandle::RecordPlaceNextFrame() {
    co_yield engine::NextFrame{};
    if (const engine::Image* icon = iconImg.get())
        if (const engine::RectTransform* rect = icon->rectTransform())
            m_OriginalAnchoredPos = rect->anchoredPosition();
    // Set even when there is no icon, so that the ready-state half of UpdateView still works. The
    // update that follows picks up balance changes that were ignored until now.
    m_HasRecordedPlace = true;
    UpdateView();
}

void RVTicketStateHandle::UpdateView() {
    if (!m_HasRecordedPlace) return;
    const CurrencyManager* manager = CurrencyManager::Instance();
    // A ticket counts only when the balance covers the conversion rate; without a currency manager
    // the button falls back to ads.
    const bool hasTicket =
        manager != nullptr &&
        manager->IsAffordable(CurrencyType::RVTicket, RVButtonBehaviorConfigs::RV_TICKET_CONVERSION_RATE);
    if (engine::Image* icon = iconImg.get()) {
        // The position is set from the recorded place, not from the current one, so repeated
        // updates do not drift: with place x 10 and offset 5, two updates both give 15, not 15 and
        // then 20.
        if (engine::RectTransform* rect = icon->rectTransform())
            rect->anchoredPosition(hasTicket ? m_OriginalAnchoredPos + rvTicketIconImgOffset
                                             : m_OriginalAnchoredPos);
        icon->sprite(hasTicket ? ticketSprite : adsSprite);
    }
    RVReadyStateHandle* readyState = m_RVReadyStateHandle.get();
    if (readyState == nullptr) return;
    if (hasTicket) {
        readyState->enabled(false);
        // Raised on every update that finds a ticket, not just the first, so listeners must bear
        // repeats.
        readyState->OnRVReady.Invoke();
    } else {
        readyState->enabled(true);
    }
}

void RVTicketStateHandle::Reflect(engine::TypeBuilder<RVTicketStateHandle>& t) {
    t.Base<engine::Behaviour>();
    t.Field("iconImg", &RVTicketStateHandle::iconImg);
    t.Field("adsSprite", &RVTicketStateHandle::adsSprite);
    t.Field("ticketSprite", &RVTicketStateHandle::ticketSprite);
    t.Field("rvTicketIconImgOffset", &RVTicketStateHandle::rvTicketIconImgOffset);
    t.Field("m_RVReadyStateHandle", &RVTicketStateHandle::m_RVReadyStateHandle);
    t.Field("originalAnchoredPos", &RVTicketStateHandle::m_OriginalAnchoredPos).Private().NotSerialized();
    t.Field("rvTicketCurrencySO", &RVTicketStateHandle::m_RvTicketCurrencySO).Private().NotSerialized();
}

} // namespace Corvane::Monetization
