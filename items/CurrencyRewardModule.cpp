#include "items/CurrencyRewardModule.h"

#include "engine/assets/TypeBuilder.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "items/IResourceLocationProvider.h"

void CurrencyRewardModule::GrantReward() {
    CurrencyManager* manager = CurrencyManager::Instance();
    if (manager == nullptr) return;
    CurrencySO* currency = manager->GetCurrencySO(m_CurrencyType);
    if (currency == nullptr) return;
    const auto credited = static_cast<float>(amount);
    if (!m_ResourceLocationProvider) {
        currency->AcquireWithoutLogEvent(credited);
        return;
    }
    currency->Acquire(credited, m_ResourceLocationProvider->GetLocation(),
                      m_ResourceLocationProvider->GetItemId(), true);
}

void CurrencyRewardModule::Reflect(engine::TypeBuilder<CurrencyRewardModule>& t) {
    t.Base<RewardModule>();
    t.Field("CurrencyType", &CurrencyRewardModule::m_CurrencyType).Private();
    t.Field("amount", &CurrencyRewardModule::amount).Private();
}
