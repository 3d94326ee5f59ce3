#pragma once
#include "engine/base/Enum.h"

// Bus keys of real-money purchases and of the shop's navigation. Purchases carry [button] (completed) or
// [product id, button or none] (process); the jumps to a shop sector carry nothing.
enum class IAPEventCode {
    OnPurchaseItemStarted = 0,
    OnPurchaseItemCompleted = 1,
    OnPurchaseItemFailed = 2,
    OnRestorePurchasesCompleted = 3,
    OnProcessPurchase = 4,
    OnJumpToStandardCurrencyPackSector = 5,
    OnJumpToPremiumCurrencyPackSector = 6,
    OnPurchaseItemCanceled = 7,
    OnJumpToRVTicketPackSector = 8
};
ZR_ENUM(IAPEventCode, "IAPEventCode", OnPurchaseItemStarted, OnPurchaseItemCompleted, OnPurchaseItemFailed,
        OnRestorePurchasesCompleted, OnProcessPurchase, OnJumpToStandardCurrencyPackSector,
        OnJumpToPremiumCurrencyPackSector, OnPurchaseItemCanceled, OnJumpToRVTicketPackSector)
