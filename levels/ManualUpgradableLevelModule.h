#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/UpgradableItemModule.h"

// The upgrade level of an enemy item, set by hand: the level being built writes each enemy's level into
// it before making the enemy, so the item reports the level the level data asks for. It costs nothing.
class ManualUpgradableLevelModule : public UpgradableItemModule {
public:
    RequirementList GetUpgradeRequirementsOfLevel(int32_t /*upgradeLevel*/) const override { return {}; }

    static void Reflect(engine::TypeBuilder<ManualUpgradableLevelModule>& t);
};
