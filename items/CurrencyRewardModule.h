#pragma once
#include "items/CurrencyType.h"
#include "items/RewardModule.h"

#include <cstdint>
#include <memory>

class IResourceLocationProvider;

// Credits an amount of one currency. With a resource location provider the credit is logged as an
// economy event at the provider's location; without one it is credited silently. Without a currency
// manager nothing happens.
class CurrencyRewardModule : public RewardModule {
public:
    CurrencyType currencyType() const noexcept { return m_CurrencyType; }
    void currencyType(CurrencyType value) noexcept { m_CurrencyType = value; }
    int32_t Amount() const noexcept { return amount; }
    void Amount(int32_t value) noexcept { amount = value; }
    const std::shared_ptr<IResourceLocationProvider>& resourceLocationProvider() const noexcept {
        return m_ResourceLocationProvider;
    }
    void resourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
        m_ResourceLocationProvider = std::move(provider);
    }

    void GrantReward() override;

    static void Reflect(engine::TypeBuilder<CurrencyRewardModule>& t);

private:
    CurrencyType m_CurrencyType = CurrencyType::Standard;
    int32_t amount = 0;
    std::shared_ptr<IResourceLocationProvider> m_ResourceLocationProvider; // runtime only
};
