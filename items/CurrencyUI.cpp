/*
 * Keeps a text label in step with a currency's value minus its hidden value. OnEnable subscribes
 * to both change events and refreshes once; either event then runs HandleAmountChanged, which
 * recomputes the amount and passes it to UpdateText. OnDisable undoes the subscriptions through
 * the references that OnEnable saved. The isTextUpdateEnabled flag gates only HandleAmountChanged,
 * so DisplayedAmount still writes the label while the flag is off.
 */
#include "items/CurrencyUI.h"

#include "core/helpers/ExtensionMethods.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <limits>

float CurrencyUI::ActualAmount() const {
    const CurrencySO* currency = currencyManagerSO.get();
    // A value of 500 with 120 hidden gives 380. The result may be negative here;
    // HandleAmountChanged does the clamping.
    return currency != nullptr ? currency->value() - currency->HiddenValue() : 0.0f;
}

void CurrencyUI::DisplayedAmount(float value) {
    displayedAmount = std::max(value, 0.0f);
    UpdateText(displayedAmount);
}

void CurrencyUI::IsTextUpdateEnabled(bool value) {
    isTextUpdateEnabled = value;
    if (value) {
        // Changes that arrived while updates were off were dropped, so the amount is recomputed
        // now.
        HandleAmountChanged();
    }
}

void CurrencyUI::BuyMoreCurrency() {
    if (const CurrencySO* currency = currencyManagerSO.get()) {
        OnBuyMoreCurrencyBtnClicked.Invoke(currency->CurrencyType());
    }
}

void CurrencyUI::HandleAmountChanged() {
    if (!isTextUpdateEnabled) {
        return;
    }
    displayedAmount = std::max(ActualAmount(), 0.0f);
    UpdateText(displayedAmount);
}

// The payload is ignored: the hidden value has to be subtracted too, so the amount is read afresh
// from the currency.
void CurrencyUI::HandleAmountChanged(Changed) {
    HandleAmountChanged();
}

void CurrencyUI::UpdateText(float amount) {
    if (engine::RichText* label = currencyText.get()) {
        label->text(ExtensionMethods::ToRoundedText(
            ExtensionMethods::RoundToInt(amount, std::numeric_limits<int32_t>::max())));
    }
}

void CurrencyUI::Awake() {
    if (currencyIcon && currencyManagerSO) {
        currencyIcon->sprite(currencyManagerSO->Icon());
    }
}

void CurrencyUI::OnEnable() {
    CurrencySO* currency = currencyManagerSO.get();
    // Without a currency nothing is subscribed, not even the buy button, and both saved references
    // stay empty, so OnDisable has nothing to undo.
    if (currency == nullptr) {
        engine::Log::Error("CurrencyUI on \"" + name() + "\" has no currency to show");
        return;
    }
    m_Subscribed = currencyManagerSO;
    currency->onValueChanged.Add(this, &CurrencyUI::OnValueChanged);
    currency->OnHiddenValueChange.Add(this, &CurrencyUI::OnHiddenValueChanged);
    if (engine::Button* button = m_BuyMoreBtn.get()) {
        m_ListenedButton = m_BuyMoreBtn;
        button->onClick().AddListener(this, &CurrencyUI::BuyMoreCurrency);
    }
    // No events were received while disabled, so the label may be stale until this call.
    HandleAmountChanged();
}

void CurrencyUI::OnDisable() {
    if (CurrencySO* currency = m_Subscribed.get()) {
        currency->onValueChanged.Remove(this, &CurrencyUI::OnValueChanged);
        currency->OnHiddenValueChange.Remove(this, &CurrencyUI::OnHiddenValueChanged);
    }
    if (engine::Button* button = m_ListenedButton.get()) {
        button->onClick().RemoveListener(engine::WiredEvent<>::Listener(this, &CurrencyUI::BuyMoreCurrency));
    }
    m_Subscribed.reset();
    m_ListenedButton.reset();
}

void CurrencyUI::Reflect(engine::TypeBuilder<CurrencyUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("currencyManagerSO", &CurrencyUI::currencyManagerSO).Protected();
    t.Field("currencyText", &CurrencyUI::currencyText).Protected();
    t.Field("currencyIcon", &CurrencyUI::currencyIcon).Protected();
    t.Field("m_BuyMoreBtn", &CurrencyUI::m_BuyMoreBtn).Protected();
    t.Field("displayedAmount", &CurrencyUI::displayedAmount).Protected();
    t.Field("isTextUpdateEnabled", &CurrencyUI::isTextUpdateEnabled).Protected();
}
