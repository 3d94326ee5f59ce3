#include "game/GameTypes.h"

#include "core/CoreFormattingTypes.h"
#include "core/CoreTypes.h"
#include "items/ItemsPersistenceTypes.h"
#include "items/ItemsTypes.h"
#include "services/ServicesTypes.h"
#include "ui/UiToolkitTypes.h"

void RegisterGameTypes() {
    // Registration is idempotent, so a module may also register what it builds on.
    RegisterCoreTypes();
    RegisterCoreFormattingTypes();
    RegisterUiToolkitTypes();
    RegisterServicesTypes();
    RegisterItemsTypes();
    RegisterItemsPersistenceTypes();
}
