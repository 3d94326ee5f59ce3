#pragma once
#include "engine/base/Event.h"
#include "items/ItemModule.h"
#include "items/requirements/Requirement.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

// The item's upgrade level: runtime state, 1 whenever the module is made, never stored by this module.
// Setting the level raises nothing; onUpgradeLevelChanged is for upgrades that notify. Concrete kinds
// derive from it and say what each level costs.
class UpgradableItemModule : public ItemModule {
public:
    engine::Event<UpgradableItemModule&> onUpgradeLevelChanged;

    // The next level's requirements are met and the level is below the maximum.
    virtual bool isAbleToUpgrade() const;
    virtual bool isMaxUpgradeLevel() const { return upgradeLevel() >= maxUpgradeLevel(); }
    // The base has no finite maximum.
    virtual int32_t maxUpgradeLevel() const { return std::numeric_limits<int32_t>::max(); }
    virtual int32_t defaultUpgradeLevel() const { return 1; }
    virtual int32_t upgradeLevel() const { return m_UpgradeLevel; }
    virtual void upgradeLevel(int32_t level) { m_UpgradeLevel = level; }
    virtual void ResetUpgradeLevelToDefault() { upgradeLevel(defaultUpgradeLevel()); }
    // Pays the next level's requirements, then levels up; a payment that fails gives back what it took
    // and leaves the level as it was.
    virtual bool TryUpgrade(bool isNotify);
    virtual bool TryUpgradeIgnoreRequirement(bool isNotify);
    virtual bool IsMeetCurrentRequirements() const;
    // Every requirement of the level is met (a currency's leaves by their total); an empty list is met.
    virtual bool IsMeetRequirementsOfLevel(int32_t upgradeLevel) const;
    // Entry i holds the requirements of level i + 2, filled from the current level on; entries below stay
    // empty. One entry per level up to the maximum: a module without a finite maximum has no table of
    // levels to list and gives an empty array.
    virtual std::vector<RequirementList> GetAllUpgradeRequirements() const;
    virtual void ExecuteCurrentUpgradeRequirements();
    // Executes every requirement of the level in order, without testing.
    virtual void ExecuteUpgradeRequirementsOfLevel(int32_t upgradeLevel);
    virtual RequirementList GetCurrentUpgradeRequirements() const;
    virtual RequirementList GetUpgradeRequirementsOfLevel(int32_t upgradeLevel) const = 0;

    template <class T>
    bool TryGetUpgradeRequirementOfLevel(int32_t level, std::shared_ptr<T>& requirement) const {
        return FirstOf(GetUpgradeRequirementsOfLevel(level), requirement);
    }
    template <class T> bool TryGetCurrentUpgradeRequirement(std::shared_ptr<T>& requirement) const {
        return FirstOf(GetCurrentUpgradeRequirements(), requirement);
    }

    static void Reflect(engine::TypeBuilder<UpgradableItemModule>& t);

protected:
    UpgradableItemModule() = default;

    // The level after the current one; the largest int stays as it is.
    int32_t NextUpgradeLevel() const;

    int32_t m_UpgradeLevel = 1;

private:
    template <class T>
    static bool FirstOf(const RequirementList& requirements, std::shared_ptr<T>& requirement) {
        requirement = nullptr;
        for (const auto& candidate : requirements) {
            if (auto typed = std::dynamic_pointer_cast<T>(candidate)) {
                requirement = std::move(typed);
                return true;
            }
        }
        return false;
    }
};
