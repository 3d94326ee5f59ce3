#include "items/ItemsTypes.h"

#include "core/CoreTypes.h"
#include "items/ItemSO.h"
#include "items/ItemListSO.h"
#include "items/ItemVariables.h"
#include "items/VarietyItemModule.h"
#include "engine/assets/TypeBuilder.h"

void RegisterItemsTypes() {
    RegisterCoreTypes();
    engine::Register<ItemModule>();
    engine::Register<VarietyItemModule>();
    engine::Register<ItemSO>();
    engine::Register<ItemSOVariable>();
    engine::Register<ItemSOVariableReference>();
    engine::Register<ItemListSO>();
}
