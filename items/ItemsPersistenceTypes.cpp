/*
 * Runs the core persistence registration, then registers seven item types, all of which
 * RegisterItemsTypes registers too.
 */
#include "items/ItemsPersistenceTypes.h"

#include "core/persistence/CorePersistenceTypes.h"
#include "items/CurrencyProductSO.h"
#include "items/CurrencyType.h"
#include "items/PPrefItemSOVariable.h"
#include "items/RarityType.h"
#include "items/SaveFileItemSOsVariable.h"
#include "items/ShopProductExchangeRatioVariable.h"
#include "items/ShopProductSO.h"

void RegisterItemsPersistenceTypes() {
    RegisterCorePersistenceTypes();
    engine::Register<CurrencyType>();
    engine::Register<RarityType>();
    // Its nested DiscountableValue is registered by RegisterItemsTypes and not here, so this list
    // does not stand alone.
    engine::Register<ShopProductSO>();
    engine::Register<CurrencyProductSO>();
    engine::Register<ShopProductExchangeRatioVariable>();
    engine::Register<PPrefItemSOVariable>();
    engine::Register<SaveFileItemSOsVariable>();
}
