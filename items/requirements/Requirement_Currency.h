#pragma once
#include "items/CurrencyType.h"
#include "items/requirements/Requirement.h"

#include <memory>

class CurrencySO;
class IResourceLocationProvider;

// Own at least the amount of a currency; executing spends it. The currency asset is the one the
// currency manager holds for the type; without a manager (or without that currency) there is nothing
// to own or spend, so the requirement is not met and executing does nothing.
class Requirement_Currency : public Requirement {
public:
    float requiredAmountOfCurrency() const noexcept { return m_RequiredAmountOfCurrency; }
    void requiredAmountOfCurrency(float amount) noexcept { m_RequiredAmountOfCurrency = amount; }
    CurrencyType currencyType() const noexcept { return m_CurrencyType; }
    void currencyType(CurrencyType type) noexcept { m_CurrencyType = type; }
    // Where the spend is logged; without one the spend raises no economy event.
    const std::shared_ptr<IResourceLocationProvider>& resourceLocationProvider() const noexcept {
        return m_ResourceLocationProvider;
    }
    void resourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
        m_ResourceLocationProvider = std::move(provider);
    }

    CurrencySO* currencySO() const;
    // The balance; 0 without a currency asset.
    float currentAmountOfCurrency() const;

    bool IsMeetRequirement() const override;
    // Spends without looking at the result: the currency refuses a spend above the balance.
    void ExecuteRequirement() override;

    // The spend of ExecuteRequirement, telling whether it happened.
    bool TrySpend();
    // Gives back an amount spent by TrySpend, logged as the spend was.
    void GiveBack();

    static void Reflect(engine::TypeBuilder<Requirement_Currency>& t);

protected:
    float m_RequiredAmountOfCurrency = 0.0f;
    CurrencyType m_CurrencyType = CurrencyType::Standard;

private:
    std::shared_ptr<IResourceLocationProvider> m_ResourceLocationProvider; // runtime only
};
