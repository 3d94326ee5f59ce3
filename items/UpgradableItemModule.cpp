/*
 * Drives an item's level upwards, with the cost of each level supplied by the derived class
 * through GetUpgradeRequirementsOfLevel. Requirements are looked up by the level being reached,
 * not the one being left, so the current ones are those of NextUpgradeLevel.
 */
#include "items/UpgradableItemModule.h"

#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "items/requirements/RequirementPayment.h"

#include <algorithm>
#include <cstddef>

bool UpgradableItemModule::isAbleToUpgrade() const {
    // The maximum is tested first, so at the top level no requirements are asked for.
    return !isMaxUpgradeLevel() && IsMeetCurrentRequirements();
}

bool UpgradableItemModule::TryUpgrade(bool isNotify) {
    if (!isAbleToUpgrade()) return false;
    if (!RequirementPayment::Pay(GetCurrentUpgradeRequirements())) return false;
    // Raised only after payment succeeds, and before the event, so listeners see the new level.
    upgradeLevel(upgradeLevel() + 1);
    if (isNotify) onUpgradeLevelChanged.Invoke(*this);
    return true;
}

bool UpgradableItemModule::TryUpgradeIgnoreRequirement(bool isNotify) {
    if (isMaxUpgradeLevel()) return false;
    upgradeLevel(upgradeLevel() + 1);
    if (isNotify) onUpgradeLevelChanged.Invoke(*this);
    return true;
}

bool UpgradableItemModule::IsMeetCurrentRequirements() const {
    return IsMeetRequirementsOfLevel(NextUpgradeLevel());
}

bool UpgradableItemModule::IsMeetRequirementsOfLevel(int32_t level) const {
    return RequirementPayment::IsMet(GetUpgradeRequirementsOfLevel(level));
}

std::vector<RequirementList> UpgradableItemModule::GetAllUpgradeRequirements() const {
    const int32_t maxLevel = maxUpgradeLevel();
    if (maxLevel <= 0 || maxLevel == std::numeric_limits<int32_t>::max()) return {};
    std::vector<RequirementList> all(static_cast<std::size_t>(maxLevel));
    // With a maximum of 5 and a current level of 3, i runs over 2 and 3 and fills in levels 4 and
    // 5. The last entry stays empty, as no level follows the maximum.
    for (int64_t i = std::max<int64_t>(static_cast<int64_t>(upgradeLevel()) - 1, 0); i <= maxLevel - 2; ++i)
        all[static_cast<std::size_t>(i)] = GetUpgradeRequirementsOfLevel(static_cast<int32_t>(i + 2));
    return all;
}

void UpgradableItemModule::ExecuteCurrentUpgradeRequirements() {
    ExecuteUpgradeRequirementsOfLevel(NextUpgradeLevel());
}

void UpgradableItemModule::ExecuteUpgradeRequirementsOfLevel(int32_t level) {
    // Nothing is given back here and the level does not change, unlike in TryUpgrade. Null entries
    // are skipped.
    for (const auto& requirement : GetUpgradeRequirementsOfLevel(level)) {
        if (requirement) requirement->ExecuteRequirement();
    }
}

RequirementList UpgradableItemModule::GetCurrentUpgradeRequirements() const {
    return GetUpgradeRequirementsOfLevel(NextUpgradeLevel());
}

int32_t UpgradableItemModule::NextUpgradeLevel() const {
    const int32_t level = upgradeLevel();
    // Adding 1 to the largest int would be signed overflow, which is undefined.
    return level == std::numeric_limits<int32_t>::max() ? level : level + 1;
}

void UpgradableItemModule::Reflect(engine::TypeBuilder<UpgradableItemModule>& t) {
    t.Base<ItemModule>();
    t.Attribute(CustomInspectorName("UpgradableModule"));
}
