#pragma once
#include "engine/base/Enum.h"

// The first-time steps. Each is kept in the preference store as an int under the value's name;
// 1 means completed.
enum class FTUESaveKey {
    ForcePlayChapter_1 = 0,
    ForcePlayChapter_2 = 1,
    ForceUpgradeSkillTree_1 = 2,
    ForceUpgradeSkillTree_2 = 3,
    ForceUpgradeSkillTree_3 = 4,
    ShowButtonArrow = 5,
};
ZR_ENUM(FTUESaveKey, "FTUESaveKey", ForcePlayChapter_1, ForcePlayChapter_2, ForceUpgradeSkillTree_1,
        ForceUpgradeSkillTree_2, ForceUpgradeSkillTree_3, ShowButtonArrow)
