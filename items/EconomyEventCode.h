#pragma once
#include "engine/base/Enum.h"

// Bus keys of the economy. A consume or acquire carries [CurrencyType, float amount, ResourceLocation,
// std::string item id]; the purchase codes belong to the buy buttons.
enum class EconomyEventCode {
    ConsumeResource = 0,
    AcquireResource = 1,
    OnPurchaseItemCompleted = 2,
    OnPurchaseUnaffordableItem = 3
};
ZR_ENUM(EconomyEventCode, "EconomyEventCode", ConsumeResource, AcquireResource, OnPurchaseItemCompleted,
        OnPurchaseUnaffordableItem)
