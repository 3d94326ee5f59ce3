#include "levels/ManualUpgradableLevelModule.h"

#include "engine/assets/TypeBuilder.h"

void ManualUpgradableLevelModule::Reflect(engine::TypeBuilder<ManualUpgradableLevelModule>& t) {
    t.Base<UpgradableItemModule>();
}
