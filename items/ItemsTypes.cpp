#include "items/ItemsTypes.h"

#include "core/CoreTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "items/CurrencyProductSO.h"
#include "items/CurrencyType.h"
#include "items/ItemListSO.h"
#include "items/ItemManagerSO.h"
#include "items/ItemSO.h"
#include "items/ItemVariables.h"
#include "items/PPrefItemSOVariable.h"
#include "items/RarityType.h"
#include "items/SaveFileItemSOsVariable.h"
#include "items/ShopProductExchangeRatioVariable.h"
#include "items/ShopProductSO.h"
#include "items/VarietyItemModule.h"

void RegisterItemsTypes() {
    RegisterCoreTypes();
    engine::Register<ItemModule>();
    engine::Register<VarietyItemModule>();
    engine::Register<ItemSO>();
    engine::Register<ItemSOVariable>();
    engine::Register<ItemSOVariableReference>();
    engine::Register<ItemListSO>();
    engine::Register<ItemManagerSO<>>();
    engine::Register<CurrencyType>();
    engine::Register<RarityType>();
    engine::Register<ShopProductSO>();
    engine::Register<CurrencyProductSO>();
    engine::Register<ShopProductExchangeRatioVariable>();
    engine::Register<PPrefItemSOVariable>();
    engine::Register<SaveFileItemSOsVariable>();
}
