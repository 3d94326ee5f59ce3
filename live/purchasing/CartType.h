#pragma once
#include "engine/base/Enum.h"

namespace Corvane::Monetization {

// Where a real-money buy button sits.
enum class CartType { shop = 0, removeAdsPopup = 1, premiumPopup = 2 };
ZR_ENUM(CartType, "Corvane::Monetization::CartType", shop, removeAdsPopup, premiumPopup)

} // namespace Corvane::Monetization
