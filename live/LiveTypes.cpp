#include "live/LiveTypes.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "items/ItemsTypes.h"
#include "live/AdsLocation.h"
#include "live/CurrencyProductPurchasingHandler.h"
#include "live/IAPEventCode.h"
#include "live/RVButtonBehavior.h"
#include "live/ShopPackType.h"

void RegisterLiveTypes() {
    RegisterItemsTypes();
    engine::Register<AdsLocation>();
    engine::Register<Corvane::Monetization::ShopPackType>();
    engine::Register<Corvane::Monetization::RVButtonBehavior>();
    engine::Register<Corvane::Monetization::CurrencyProductPurchasingHandler>();
    core::RegisterEventCodeEnum<IAPEventCode>();
}
