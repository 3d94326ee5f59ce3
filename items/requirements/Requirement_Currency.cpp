/*
 * Tests, spends and gives back an amount of one currency, looking the currency asset up again
 * through the manager on each call. TrySpend does the spending for ExecuteRequirement and reports
 * the outcome, and GiveBack mirrors it. Both choose the logged or the unlogged call by whether a
 * location provider is set.
 */
#include "items/requirements/Requirement_Currency.h"

#include "engine/assets/TypeBuilder.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "items/IResourceLocationProvider.h"

CurrencySO* Requirement_Currency::currencySO() const {
    const CurrencyManager* manager = CurrencyManager::Instance();
    return manager != nullptr ? manager->GetCurrencySO(m_CurrencyType) : nullptr;
}

float Requirement_Currency::currentAmountOfCurrency() const {
    const CurrencySO* currency = currencySO();
    return currency != nullptr ? currency->value() : 0.0f;
}

bool Requirement_Currency::IsMeetRequirement() const {
    const CurrencySO* currency = currencySO();
    // A balance equal to the price is enough, but without an asset even a price of 0 is not met.
    return currency != nullptr && currency->value() >= m_RequiredAmountOfCurrency;
}

void Requirement_Currency::ExecuteRequirement() {
    TrySpend();
}

bool Requirement_Currency::TrySpend() {
    CurrencySO* currency = currencySO();
    if (currency == nullptr) return false;
    if (!m_ResourceLocationProvider) return currency->SpendWithoutLogEvent(m_RequiredAmountOfCurrency);
    return currency->Spend(m_RequiredAmountOfCurrency, m_ResourceLocationProvider->GetLocation(),
                           m_ResourceLocationProvider->GetItemId(), true);
}

// Meant to follow a TrySpend that returned true, with amount, type and provider unchanged in
// between: it adds the amount set now, not a remembered one.
void Requirement_Currency::GiveBack() {
    CurrencySO* currency = currencySO();
    if (currency == nullptr) return;
    if (!m_ResourceLocationProvider) {
        currency->AcquireWithoutLogEvent(m_RequiredAmountOfCurrency);
        return;
    }
    currency->Acquire(m_RequiredAmountOfCurrency, m_ResourceLocationProvider->GetLocation(),
                      m_ResourceLocationProvider->GetItemId(), true);
}

void Requirement_Currency::Reflect(engine::TypeBuilder<Requirement_Currency>& t) {
    t.Base<Requirement>();
    t.Field("m_RequiredAmountOfCurrency", &Requirement_Currency::m_RequiredAmountOfCurrency).Protected();
    t.Field("m_CurrencyType", &Requirement_Currency::m_CurrencyType).Protected();
}
