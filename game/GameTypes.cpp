#include "game/GameTypes.h"

#include "core/CoreTypes.h"
#include "items/ItemsTypes.h"

void RegisterGameTypes() {
    // Each module adds its Register<Module>Types() call here as it gains content types.
    RegisterCoreTypes();
    RegisterItemsTypes();
}
