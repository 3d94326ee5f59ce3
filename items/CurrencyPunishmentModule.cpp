#include "items/CurrencyPunishmentModule.h"

#include "engine/assets/TypeBuilder.h"
#include "items/CurrencyManager.h"

void CurrencyPunishmentModule::TakePunishment() {
    CurrencyManager* manager = CurrencyManager::Instance();
    if (manager == nullptr) return;
    manager->SpendWithoutLogEvent(m_CurrencyType, m_Amount);
}

void CurrencyPunishmentModule::Reflect(engine::TypeBuilder<CurrencyPunishmentModule>& t) {
    t.Base<PunishmentModule>();
    t.Field("m_Amount", &CurrencyPunishmentModule::m_Amount).Private();
    t.Field("m_CurrencyType", &CurrencyPunishmentModule::m_CurrencyType).Private();
}
