/*
 * Turns a click into a spend through the currency manager and keeps the button's look in step with
 * the balance. SetupView fills the texts from the product, SubscribeEvents attaches to the
 * currency asset, and a balance change then runs CheckButtonInteractive, which raises
 * OnInteractiveChanged through IsInteractiable. Product and manager are looked up afresh and
 * checked for null, while the subscribed currency is remembered so that it can be left later.
 */
#include "items/CurrencyBuyButton.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/ExtensionMethods.h"
#include "core/helpers/LocalizationHelper.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "items/CurrencyManager.h"
#include "items/CurrencyProductSO.h"
#include "items/CurrencySO.h"
#include "items/EconomyEventCode.h"

#include <cmath>

void CurrencyBuyButton::IsInteractiable(bool value) {
    // A locked button drops the call before the event, so a balance change cannot alter its look.
    if (isLockBtn) {
        return;
    }
    OnInteractiveChanged.Invoke(value);
}

CurrencyProductSO* CurrencyBuyButton::currencyProductSO() const {
    // A product of another kind gives null here just like a missing one, and the callers treat
    // both as nothing to show or buy.
    return dynamic_cast<CurrencyProductSO*>(shopProductSO.get());
}

CurrencySO* CurrencyBuyButton::currencySO() const {
    const CurrencyProductSO* shown = currencyProductSO();
    const CurrencyManager* manager = CurrencyManager::Instance();
    return shown != nullptr && manager != nullptr ? manager->GetCurrencySO(shown->currencyType) : nullptr;
}

void CurrencyBuyButton::SetupView() {
    ShopBuyButton::SetupView();
    const CurrencyProductSO* shown = currencyProductSO();
    if (shown == nullptr) {
        return;
    }
    if (engine::RichText* label = priceTxt.valueText.get()) {
        // A price of zero or less shows the translated free label instead of a number.
        SetText(label, shown->price <= 0.0f
                           ? LocalizationHelper::TranslateTerm(LocalizationTerm::RVButtonBehavior_Title_Free)
                           : ExtensionMethods::ToRoundedText(shown->price));
    }
    if (engine::RichText* label = priceTxt.originalValueText.get()) {
        SetText(label, ExtensionMethods::ToRoundedText(shown->originalPrice));
    }
    SetDiscountRateText(priceTxt.discountRateText.get(), shown->discountRate);
}

void CurrencyBuyButton::OnButtonClicked() {
    const CurrencyProductSO* shown = currencyProductSO();
    if (shown == nullptr) {
        return;
    }
    CurrencyManager* manager = CurrencyManager::Instance();
    if (manager == nullptr) {
        engine::Log::Error("CurrencyBuyButton on \"" + name() + "\": no CurrencyManager to pay with");
        return;
    }
    // The shown price is the authored one; what is paid is a whole amount.
    const float amount = std::nearbyint(shown->price);
    // In the default rounding mode a price of 2.5 is paid as 2 and one of 3.5 as 4. The result of
    // Spend picks the bus event and is then passed on to OnPurchaseItem.
    const bool paid = manager->Spend(shown->currencyType, amount, sinkLocationProvider.GetLocation(),
                                     sinkLocationProvider.GetItemId());
    const Tessarine::Events::Payload payload{engine::Boxed(this)};
    Tessarine::Events::GameEventHandler::Invoke(paid ? EconomyEventCode::OnPurchaseItemCompleted
                                                     : EconomyEventCode::OnPurchaseUnaffordableItem,
                                                payload);
    OnPurchaseItem.Invoke(paid);
}

void CurrencyBuyButton::SubscribeEvents() {
    ShopBuyButton::SubscribeEvents();
    // Leaving the earlier currency first keeps a second call from adding the handler twice, and
    // covers a product whose currency has changed.
    if (CurrencySO* previous = m_SubscribedCurrency.get()) {
        previous->onValueChanged.Remove(this, &CurrencyBuyButton::OnCurrencyChanged);
    }
    m_SubscribedCurrency = engine::Ref<CurrencySO>(currencySO());
    if (CurrencySO* currency = m_SubscribedCurrency.get()) {
        currency->onValueChanged.Add(this, &CurrencyBuyButton::OnCurrencyChanged);
    }
}

void CurrencyBuyButton::UnsubscribeEvents() {
    ShopBuyButton::UnsubscribeEvents();
    if (CurrencySO* currency = m_SubscribedCurrency.get()) {
        currency->onValueChanged.Remove(this, &CurrencyBuyButton::OnCurrencyChanged);
    }
    m_SubscribedCurrency.reset();
}

void CurrencyBuyButton::CheckButtonInteractive() {
    const CurrencyProductSO* shown = currencyProductSO();
    const CurrencyManager* manager = CurrencyManager::Instance();
    // Without a product or a manager no event is raised, so the last look stays.
    if (shown == nullptr || manager == nullptr) {
        return;
    }
    IsInteractiable(manager->IsAffordable(shown->currencyType, shown->price));
}

void CurrencyBuyButton::Reflect(engine::TypeBuilder<CurrencyBuyButton>& t) {
    t.Base<ShopBuyButton>();
    t.Field("OnPurchaseItem", &CurrencyBuyButton::OnPurchaseItem);
    t.Field("sinkLocationProvider", &CurrencyBuyButton::sinkLocationProvider).Protected();
}
