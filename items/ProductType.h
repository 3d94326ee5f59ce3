#pragma once
#include "engine/base/Enum.h"

// How a shop product is bought: a consumable can be bought again and again; the others are owned once
// bought, and only they keep a purchased flag.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
ZR_ENUM(ProductType, "ProductType", Consumable, NonConsumable, Subscription)
