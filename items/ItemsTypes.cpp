#include "items/ItemsTypes.h"

#include "core/CoreTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "items/ItemListSO.h"
#include "items/ItemManagerSO.h"
#include "items/ItemSO.h"
#include "items/ItemVariables.h"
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
}
