#pragma once
#include "engine/base/Enum.h"

namespace Corvane::Monetization {

// The kind of pack a shop product sells.
enum class ShopPackType { gemPack = 0, boosterPack = 1, noAdsPack = 2, boxPack = 3, bundlePack = 4 };
ZR_ENUM(ShopPackType, "Corvane::Monetization::ShopPackType", gemPack, boosterPack, noAdsPack, boxPack,
        bundlePack)

} // namespace Corvane::Monetization
