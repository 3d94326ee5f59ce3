#pragma once
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Event.h"
#include "items/GachaUpgradeRequirementData.h"
#include "items/IResourceLocationProvider.h"
#include "items/ItemSO.h"
#include "items/ItemSOExtensions.h"
#include "items/NameItemModule.h"
#include "items/ResourceLocationProvider.h"
#include "items/UpgradableItemModule.h"
#include "items/requirements/Requirement_Currency.h"
#include "items/requirements/Requirement_GachaCard.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

// The level of an item collected through packs, paid with cards of the item and currency read from its
// per-level tables. The maximum is the longest table, capped by the item's stat levels. The module is
// also where its currency is spent (UpgradePart, with the item's display name).
template <class T>
requires std::is_base_of_v<GachaUpgradeRequirementData, T>
class GachaUpgradableItemModule : public UpgradableItemModule, public IResourceLocationProvider {
public:
    engine::Event<UpgradableItemModule&> onDowngradeLevelChanged;

    const T& GetUpgradeRequirementData() const noexcept { return m_UpgradeRequirementData; }
    T& GetUpgradeRequirementData() noexcept { return m_UpgradeRequirementData; }

    int32_t maxUpgradeLevel() const override {
        const ItemSO* item = itemSO().get();
        const int32_t statCap = item != nullptr ? ItemSOExtensions::GetMaxStatLevel(*item)
                                                : UpgradableItemModule::maxUpgradeLevel();
        return std::min(m_UpgradeRequirementData.GetMaxUpgradeLevel(), statCap);
    }

    // A new list on every call, so table and balance changes show at once: the cards first (when the
    // card table has entries), then one currency leaf per currency of the table, in table order.
    RequirementList GetUpgradeRequirementsOfLevel(int32_t upgradeLevel) const override {
        RequirementList requirements;
        if (m_UpgradeRequirementData.RequiredNumOfCardsCount() > 0) {
            auto cards = std::make_shared<Requirement_GachaCard>();
            cards->requiredNumOfCards(m_UpgradeRequirementData.GetRequiredNumOfCards(upgradeLevel));
            cards->gachaItemSO(itemSO());
            requirements.push_back(std::move(cards));
        }
        const std::shared_ptr<IResourceLocationProvider> provider = SelfAsProvider();
        for (const auto& [currencyType, levels] :
             m_UpgradeRequirementData.requiredAmountOfCurrencyLevelsMap()) {
            auto currency = std::make_shared<Requirement_Currency>();
            currency->currencyType(currencyType);
            currency->requiredAmountOfCurrency(
                m_UpgradeRequirementData.GetRequiredAmountOfCurrency(currencyType, upgradeLevel));
            currency->resourceLocationProvider(provider);
            requirements.push_back(std::move(currency));
        }
        return requirements;
    }

    // The item's display name; empty while it has none.
    std::string GetItemId() const override {
        const ItemSO* item = itemSO().get();
        const auto name = item != nullptr ? item->GetModule<NameItemModule>() : nullptr;
        return name ? name->displayName() : std::string();
    }
    ResourceLocation GetLocation() const override { return ResourceLocation::UpgradePart; }

    virtual GachaUpgradeRequirementData::DowngradeResource GetDowngradeResource() const {
        return m_UpgradeRequirementData.GetDowngradeResource(upgradeLevel());
    }
    // Back to level 0.
    virtual void Downgrade(bool isNotify) {
        if (!IsDowngradable()) return;
        upgradeLevel(0);
        if (isNotify) onDowngradeLevelChanged.Invoke(*this);
    }
    virtual bool IsDowngradable() const { return upgradeLevel() > 0; }

    static void Reflect(engine::TypeBuilder<GachaUpgradableItemModule>& t) {
        t.template Base<UpgradableItemModule>();
        t.Attribute(CustomInspectorName("GachaUpgradableModule"));
        t.Field("m_UpgradeRequirementData", &GachaUpgradableItemModule::m_UpgradeRequirementData).Protected();
    }

protected:
    GachaUpgradableItemModule() = default;

    T m_UpgradeRequirementData;

private:
    // The module as its item holds it, so a requirement that outlives a query keeps it alive; a module
    // outside its item's list answers through a copy of what it would say.
    std::shared_ptr<IResourceLocationProvider> SelfAsProvider() const {
        if (const ItemSO* item = itemSO().get()) {
            for (const auto& module : item->itemModules()) {
                if (module.get() == this) return std::dynamic_pointer_cast<IResourceLocationProvider>(module);
            }
        }
        return std::make_shared<ResourceLocationProvider>(GetLocation(), GetItemId());
    }
};
