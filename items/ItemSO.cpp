/*
 * Passes an item's enable and disable on to its modules and overlays the item with one variety
 * record at a time. Binding first writes the record's values into the modules, then subscribes the
 * record to their change events, so later changes flow back from module to record. The item shares
 * ownership of the record, while the events are given plain addresses of record and item, so each
 * subscription made in binding has its removal in unbinding.
 */
#include "items/ItemSO.h"

#include "engine/assets/TypeBuilder.h"
#include "items/RarityItemModule.h"
#include "items/UpgradableItemModule.h"
#include "items/VarietyItemModule.h"

#include <utility>

void ItemSO::OnEnable() {
    SerializableDataAsset::OnEnable();
    for (const auto& module : m_ItemModules) {
        if (module) module->OnEnable();
    }
}

// The variety goes first, so no module's disable hook runs while a record still follows it.
void ItemSO::OnDisable() {
    Unbind();
    for (const auto& module : m_ItemModules) {
        if (module) module->OnDisable();
    }
    // The base goes last, the reverse of OnEnable, so the modules shut down before the base does.
    SerializableDataAsset::OnDisable();
}

// Every module read with the item belongs to it, whatever the content wrote for its back-reference;
// later module code relies on it.
void ItemSO::OnAfterDeserialize() {
    for (const auto& module : m_ItemModules) {
        if (module) module->m_ItemSO = engine::Ref<ItemSO>(this);
    }
}

void ItemSO::Bind(std::shared_ptr<VarietyData> varietyData) {
    // Taking the record by value keeps it alive here even when it is the one already bound; its
    // old handlers then come off before they are added again.
    Unbind();
    if (!varietyData) return;
    varietyData->BindToItem(*this);
    _varietyData = std::move(varietyData);
}

void ItemSO::Unbind() {
    // Taken out first: the record's unbinding may reach back here through its clear event.
    if (const std::shared_ptr<VarietyData> bound = std::exchange(_varietyData, nullptr))
        bound->UnbindToItem(*this);
}

// --- VarietyData -------------------------------------------------------------------------------------

void ItemSO::VarietyData::SetupItem(ItemSO& item) {
    // A missing rarity module is added, but a missing upgrade module is not: the level is then
    // simply not applied.
    item.GetOrAddModule<RarityItemModule>()->rarityType(rarityType);
    std::shared_ptr<UpgradableItemModule> upgradable;
    if (item.TryGetModule(upgradable)) upgradable->upgradeLevel(level);
}

void ItemSO::VarietyData::BindToItem(ItemSO& item) {
    item.GetOrAddModule<VarietyItemModule>()->Init(varietyID);
    const auto rarity = item.GetOrAddModule<RarityItemModule>();
    // Set before the handler is added, so this push does not call the record's own
    // OnRarityChanged. The level below follows the same order.
    rarity->rarityType(rarityType);
    rarity->onRarityChanged.Add(this, &VarietyData::OnRarityChanged);
    std::shared_ptr<UpgradableItemModule> upgradable;
    if (item.TryGetModule(upgradable)) {
        upgradable->upgradeLevel(level);
        upgradable->onUpgradeLevelChanged.Add(this, &VarietyData::OnUpgradeLevelChanged);
    }
    _onDataClear.Add(&item, &ItemSO::Unbind);
}

void ItemSO::VarietyData::UnbindToItem(ItemSO& item) {
    // Plain lookups, so unbinding never adds a module that has since been removed.
    if (const auto variety = item.GetModule<VarietyItemModule>()) variety->Init(-1);
    if (const auto rarity = item.GetModule<RarityItemModule>())
        rarity->onRarityChanged.Remove(this, &VarietyData::OnRarityChanged);
    if (const auto upgradable = item.GetModule<UpgradableItemModule>())
        upgradable->onUpgradeLevelChanged.Remove(this, &VarietyData::OnUpgradeLevelChanged);
    _onDataClear.Remove(&item, &ItemSO::Unbind);
}

void ItemSO::VarietyData::Clear() {
    // Each bound item's Unbind removes its own handler from this event while the event is being
    // raised.
    _onDataClear.Invoke();
}

void ItemSO::VarietyData::SetupAdditionalData(const std::vector<engine::Boxed>&) {}

void ItemSO::VarietyData::OnRarityChanged(RarityItemModule& module) {
    rarityType = module.rarityType();
}

void ItemSO::VarietyData::OnUpgradeLevelChanged(UpgradableItemModule& module) {
    level = module.upgradeLevel();
}

void ItemSO::Reflect(engine::TypeBuilder<ItemSO>& t) {
    t.Base<SerializableDataAsset>();
    t.Field("m_ItemModules", &ItemSO::m_ItemModules).Protected();
}

void ItemSO::VarietyData::Reflect(engine::TypeBuilder<VarietyData>& t) {
    t.Field("varietyID", &VarietyData::varietyID);
    t.Field("guid", &VarietyData::guid);
    t.Field("rarityType", &VarietyData::rarityType);
    t.Field("level", &VarietyData::level);
}
