#pragma once
#include "engine/base/Event.h"
#include "items/ItemModule.h"

#include <cstdint>
#include <limits>

// The item's upgrade level: runtime state, 1 whenever the module is made, never stored by this module.
// Setting the level raises nothing; onUpgradeLevelChanged is for upgrades that notify. Concrete kinds
// derive from it (a module of this class alone is never made).
class UpgradableItemModule : public ItemModule {
public:
    engine::Event<UpgradableItemModule&> onUpgradeLevelChanged;

    virtual int32_t maxUpgradeLevel() const { return std::numeric_limits<int32_t>::max(); }
    virtual int32_t defaultUpgradeLevel() const { return 1; }
    virtual bool isMaxUpgradeLevel() const { return upgradeLevel() >= maxUpgradeLevel(); }
    virtual int32_t upgradeLevel() const { return m_UpgradeLevel; }
    virtual void upgradeLevel(int32_t level) { m_UpgradeLevel = level; }
    virtual void ResetUpgradeLevelToDefault() { upgradeLevel(defaultUpgradeLevel()); }

    static void Reflect(engine::TypeBuilder<UpgradableItemModule>& t);

protected:
    UpgradableItemModule() = default;

    int32_t m_UpgradeLevel = 1;
};
