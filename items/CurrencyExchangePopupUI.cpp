/*
 * Carries an exchange from the bus request to the answer. Awake hooks the popup to its show and
 * hide keys and to the button; showing stores the wanted amount and the callback, and a click
 * works from these stored values, so OnShowPopup has to come first. The click settles the
 * currencies, answers the caller and then raises the hide key, which comes back to OnHidePopup.
 * OnDestroy undoes the hooks of Awake.
 */
#include "items/CurrencyExchangePopupUI.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/ExtensionMethods.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencyExchangePopupEventCode.h"
#include "items/CurrencyManager.h"
#include "live/IAPEventCode.h"
#include "ui/text/ReplacePlaceholder.h"

#include <cmath>

namespace {

using Tessarine::Events::GameEventHandler;

constexpr const char* k_Placeholder = "{value}";

} // namespace

float CurrencyExchangePopupUI::CalcRequiredAmountOfPremiumCurrency(float standardAmount) const {
    // Rounding up means the player does not pay less than the ratio asks: at a ratio of 0.25, 10
    // Standard cost ceil(2.5) = 3 Premium. The ratio is dereferenced here, so it has to be set
    // before the popup opens.
    return std::ceil(m_ExchangeRatio->value() * standardAmount);
}

void CurrencyExchangePopupUI::OnShowPopup(const Tessarine::Events::Payload& parameters) {
    if (parameters.empty()) {
        return;
    }
    m_ExchangeAmountOfStandardCurrency = parameters[0].Get<float>();
    // Cleared first, so that a request without a callback cannot answer the caller of an earlier
    // one.
    m_ExchangeResponseCallback = {};
    if (parameters.size() >= 2) {
        // A second parameter of another type gives null here, and the request then counts as one
        // without an answer.
        if (const ExchangeResponse* callback = parameters[1].GetIf<ExchangeResponse>()) {
            m_ExchangeResponseCallback = *callback;
        }
    }
    Fill(m_AmountOfStandardCurrencyText, m_ExchangeAmountOfStandardCurrency);
    Fill(m_AmountOfPremiumCurrencyText,
         CalcRequiredAmountOfPremiumCurrency(m_ExchangeAmountOfStandardCurrency));
    Show();
}

void CurrencyExchangePopupUI::OnExchangeButtonClicked() {
    const CurrencyManager* manager = CurrencyManager::Instance();
    CurrencySO* premium = manager != nullptr ? manager->GetCurrencySO(CurrencyType::Premium) : nullptr;
    CurrencySO* standard = manager != nullptr ? manager->GetCurrencySO(CurrencyType::Standard) : nullptr;
    if (premium == nullptr || standard == nullptr) {
        // Nothing can be exchanged; the popup stays up so the player is not told a wrong answer.
        engine::Log::Error(
            "CurrencyExchangePopupUI: no currency manager with Premium and Standard currencies");
        return;
    }
    const float amount = m_ExchangeAmountOfStandardCurrency;
    // The price is worked out again from the current ratio rather than taken from the label.
    const float price = CalcRequiredAmountOfPremiumCurrency(amount);
    const ResourceLocation location = m_ResourceLocationProvider.GetLocation();
    const std::string itemId = m_ResourceLocationProvider.GetItemId();
    // A balance equal to the price is enough. Both currencies were looked up before this point, so
    // Premium is not spent when Standard is missing.
    if (price <= premium->value()) {
        premium->Spend(price, location, itemId, true);
        standard->Acquire(amount, location, itemId, true);
        Answer(true);
    } else {
        Answer(false);
        GameEventHandler::Invoke(IAPEventCode::OnJumpToPremiumCurrencyPackSector);
    }
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI);
}

void CurrencyExchangePopupUI::OnHidePopup() {
    Hide();
}

void CurrencyExchangePopupUI::Awake() {
    m_ListenedButton = m_ExchangeButton;
    if (engine::Button* button = m_ListenedButton.get()) {
        button->onClick().AddListener(this, &CurrencyExchangePopupUI::OnExchangeButtonClicked);
    }
    GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, this,
                                     &CurrencyExchangePopupUI::OnShowPopup);
    GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI, this,
                                     &CurrencyExchangePopupUI::OnHidePopup);
}

void CurrencyExchangePopupUI::OnDestroy() {
    if (engine::Button* button = m_ListenedButton.get()) {
        button->onClick().RemoveListener(this, &CurrencyExchangePopupUI::OnExchangeButtonClicked);
    }
    m_ListenedButton.reset();
    // Key, object and method match those added in Awake, so that the bus keeps no call into a
    // destroyed popup.
    GameEventHandler::RemoveActionEvent(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, this,
                                        &CurrencyExchangePopupUI::OnShowPopup);
    GameEventHandler::RemoveActionEvent(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI, this,
                                        &CurrencyExchangePopupUI::OnHidePopup);
}

void CurrencyExchangePopupUI::Fill(Tessarine::GUI::TextAdapter& text, float amount) {
    // Starts from the blueprint text each time, because a text that has been filled no longer
    // holds the placeholder.
    text.SetText(
        ReplacePlaceholder(text.blueprintText(), k_Placeholder, ExtensionMethods::ToRoundedText(amount)));
}

void CurrencyExchangePopupUI::Answer(bool exchanged) const {
    // The callback is optional, and calling an empty std::function would throw
    // std::bad_function_call.
    if (m_ExchangeResponseCallback) {
        m_ExchangeResponseCallback(exchanged);
    }
}

void CurrencyExchangePopupUI::Reflect(engine::TypeBuilder<CurrencyExchangePopupUI>& t) {
    t.Base<Corvane::ComposeCanvasElementVisibilityController>();
    t.Field("m_ExchangeButton", &CurrencyExchangePopupUI::m_ExchangeButton).Protected();
    t.Field("m_ExchangeRatio", &CurrencyExchangePopupUI::m_ExchangeRatio).Protected();
    t.Field("m_AmountOfStandardCurrencyText", &CurrencyExchangePopupUI::m_AmountOfStandardCurrencyText)
        .Protected();
    t.Field("m_AmountOfPremiumCurrencyText", &CurrencyExchangePopupUI::m_AmountOfPremiumCurrencyText)
        .Protected();
    t.Field("m_ResourceLocationProvider", &CurrencyExchangePopupUI::m_ResourceLocationProvider).Protected();
    t.Field("m_ExchangeAmountOfStandardCurrency",
            &CurrencyExchangePopupUI::m_ExchangeAmountOfStandardCurrency)
        .Protected();
    t.Method("OnExchangeButtonClicked", &CurrencyExchangePopupUI::OnExchangeButtonClicked);
    t.Method("OnHidePopup", &CurrencyExchangePopupUI::OnHidePopup);
}
