#include "items/UpgradableItemModule.h"

#include "engine/assets/TypeBuilder.h"

void UpgradableItemModule::Reflect(engine::TypeBuilder<UpgradableItemModule>& t) {
    t.Base<ItemModule>();
}
