#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/UpgradableItemModule.h"

// The upgrade level of an enemy item, set by hand: the level being built writes each enemy's level into
// it before making the enemy, so the item's level-based stats follow the level data. It has no upgrade
// requirements: asking for them is NotSupportedError (nothing in the game asks an enemy for them).
class ManualUpgradableLevelModule : public UpgradableItemModule {
public:
    void SetUpgradeLevel(int32_t level) { upgradeLevel(level); }
    RequirementList GetUpgradeRequirementsOfLevel(int32_t upgradeLevel) const override;

    static void Reflect(engine::TypeBuilder<ManualUpgradableLevelModule>& t);
};
