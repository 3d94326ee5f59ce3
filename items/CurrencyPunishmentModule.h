#pragma once
#include "items/CurrencyType.h"
#include "items/PunishmentModule.h"

// Takes an amount of one currency, silently; a balance below the amount is left as it is, and without a
// currency manager nothing happens.
class CurrencyPunishmentModule : public PunishmentModule {
public:
    float amount() const noexcept { return m_Amount; }
    void amount(float value) noexcept { m_Amount = value; }
    CurrencyType currencyType() const noexcept { return m_CurrencyType; }
    void currencyType(CurrencyType value) noexcept { m_CurrencyType = value; }

    void TakePunishment() override;

    static void Reflect(engine::TypeBuilder<CurrencyPunishmentModule>& t);

private:
    float m_Amount = 0.0f;
    CurrencyType m_CurrencyType = CurrencyType::Standard;
};
