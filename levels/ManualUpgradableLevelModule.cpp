/*
 * Ties the module's reflected data to its base, UpgradableItemModule, and adds no field of its
 * own, so what is serialized for it comes from the base alone.
 */
#include "levels/ManualUpgradableLevelModule.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"

#include <string>

RequirementList ManualUpgradableLevelModule::GetUpgradeRequirementsOfLevel(int32_t upgradeLevel) const {
    throw engine::NotSupportedError("ManualUpgradableLevelModule has no upgrade requirements (level " +
                                    std::to_string(upgradeLevel) + "): not implemented");
}

void ManualUpgradableLevelModule::Reflect(engine::TypeBuilder<ManualUpgradableLevelModule>& t) {
    t.Base<UpgradableItemModule>();
}
