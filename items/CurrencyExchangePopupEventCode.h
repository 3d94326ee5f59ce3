#pragma once
#include "engine/base/Enum.h"

// Bus keys of the currency exchange popup. Showing carries [float wanted Standard amount, optional
// std::function<void(bool)> answer]; hiding carries nothing.
enum class CurrencyExchangePopupEventCode {
    OnShowExchangeCurrencyPopupUI = 0,
    OnHideExchangeCurrencyPopupUI = 1
};
ZR_ENUM(CurrencyExchangePopupEventCode, "CurrencyExchangePopupEventCode", OnShowExchangeCurrencyPopupUI,
        OnHideExchangeCurrencyPopupUI)
